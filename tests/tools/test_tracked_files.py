"""The tree holds sources only: no build output is tracked, and what a run of the
scripts or the build leaves behind stays out of it."""
import fnmatch
import os
import subprocess
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# What builds and script runs leave behind, matched against "/" + the tracked path.
BUILD_OUTPUT = ["*.pyc", "*.pyo", "*/__pycache__/*", "*.o", "*.so", "*.a", "/build/*", "/build-*/*",
                "*/CMakeCache.txt", "*/CMakeFiles/*", "*.deb"]


def git(*arguments):
    return subprocess.run(["git", "-C", ROOT, *arguments], capture_output=True, text=True, timeout=60)


@unittest.skipUnless(os.path.exists(os.path.join(ROOT, ".git")), "not a git checkout")
class TrackedFiles(unittest.TestCase):
    def test_no_build_output_is_tracked(self):
        listed = git("ls-files", "-z")
        self.assertEqual(listed.returncode, 0, listed.stderr)
        tracked = [path for path in listed.stdout.split("\0") if path]
        self.assertTrue(tracked)
        found = [path for path in tracked if any(fnmatch.fnmatch("/" + path, pattern) for pattern in BUILD_OUTPUT)]
        self.assertEqual(found, [])

    def test_script_byte_code_is_ignored(self):
        for path in ["tools/__pycache__/fontsbuild.cpython-311.pyc", "tests/tools/__pycache__/x.cpython-311.pyc",
                     "build/bin/zintra"]:
            with self.subTest(path=path):
                self.assertEqual(git("check-ignore", "-q", "--no-index", path).returncode, 0)


if __name__ == "__main__":
    unittest.main()
