"""tools/translations on a small catalogue: export, import and what import refuses."""
import json
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "translations")

CATALOGUE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en_US">
<context>
    <name>PlaylistWd</name>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; official website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Zintra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <comment>file</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
"""


class TranslationsToolTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.ts = os.path.join(self.folder.name, "pl.ts")
        with open(self.ts, "w", encoding="utf-8") as f:
            f.write(CATALOGUE)
        self.env = dict(os.environ, ZINTRA_TS_DIR=self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def run_tool(self, *args):
        return subprocess.run([sys.executable, TOOL] + list(args), env=self.env, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, universal_newlines=True)

    def exported(self):
        result = self.run_tool("export", "pl")
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads(result.stdout)

    def import_messages(self, messages):
        path = os.path.join(self.folder.name, "in.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump({"messages": messages}, f, ensure_ascii=False)
        return self.run_tool("import", "pl", path)

    def translations(self):
        found = {}
        for context in ET.parse(self.ts).getroot().findall("context"):
            for message in context.findall("message"):
                t = message.find("translation")
                forms = [f.text for f in t.findall("numerusform")] if message.get("numerus") else [t.text]
                found[message.findtext("source")] = (t.get("type"), forms)
        return found

    def test_export_lists_unfinished_messages_with_their_plural_forms(self):
        messages = self.exported()["messages"]
        self.assertEqual([m["source"] for m in messages],
                         ["%n songs in the playlist", "<b>%1</b> official website", "&Open Zintra", "Open"])
        self.assertEqual(messages[0]["forms"], 3)
        self.assertTrue(messages[0]["plural"])
        self.assertEqual(messages[3]["comment"], "file")

    def test_import_writes_and_finishes_sound_translations(self):
        messages = self.exported()["messages"]
        messages[0]["translation"] = ["%n utwór", "%n utwory", "%n utworów"]
        messages[1]["translation"] = "Strona <b>%1</b>"
        messages[2]["translation"] = "&Otwórz Zintra"
        result = self.import_messages(messages)
        self.assertEqual(result.returncode, 0, result.stderr)
        found = self.translations()
        self.assertEqual(found["%n songs in the playlist"], (None, ["%n utwór", "%n utwory", "%n utworów"]))
        self.assertEqual(found["<b>%1</b> official website"], (None, ["Strona <b>%1</b>"]))
        self.assertEqual(found["Open"][0], "unfinished")
        # Only the empty one is left to do, and lrelease takes the result.
        self.assertEqual([m["source"] for m in self.exported()["messages"]], ["Open"])
        qm = os.path.join(self.folder.name, "pl.qm")
        release = subprocess.run(["lrelease", self.ts, "-qm", qm], stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, universal_newlines=True)
        self.assertEqual(release.returncode, 0, release.stdout)

    def test_import_refuses_broken_translations(self):
        cases = [
            ("placeholder dropped", "<b>%1</b> official website", "Strona <b></b>", "placeholder %1"),
            ("tag dropped", "<b>%1</b> official website", "Strona %1", "HTML tags"),
            ("mnemonic dropped", "&Open Zintra", "Otwórz Zintra", "mnemonic"),
            ("product name dropped", "&Open Zintra", "&Otwórz program", "product name Zintra"),
            ("too few plural forms", "%n songs in the playlist", ["%n utwór", "%n utwory"], "plural forms"),
            ("unknown message", "No such text", "Nic", "no message"),
        ]
        for name, source, translation, reason in cases:
            with self.subTest(name):
                entry = {"context": "PlaylistWd" if source.startswith("%n") else "AboutDialog",
                         "source": source, "translation": translation}
                result = self.import_messages([entry])
                self.assertEqual(result.returncode, 1)
                self.assertIn(reason, result.stderr)
                self.assertTrue(all(state == "unfinished" for state, _ in self.translations().values()))


if __name__ == "__main__":
    unittest.main()
