"""Writes the interface fonts into a folder; run through tools/fonts.

Poppins comes from the npm package @fontsource/poppins, which carries each
face as WOFF2 files per character subset. The tarball is fetched with the
npm client at a pinned version and must match a pinned integrity hash; the
latin and latin-ext subsets of a face are merged into one TrueType file.
The package leaves out the typographic family names, so every weight would
be a family of its own ("Poppins Thin"); they are put back so that all
eighteen faces form the one family "Poppins", as the upstream files do.
Open Sans is copied from Debian's fonts-open-sans, checked by digest.
Output is deterministic: the same inputs give the same bytes.
"""

import base64
import hashlib
import io
import os
import subprocess
import sys
import tarfile
import tempfile

POPPINS_PACKAGE = "@fontsource/poppins"
POPPINS_VERSION = "5.3.0"
POPPINS_INTEGRITY = ("sha512-cms1nM7U6SN8epIV1WMVOV8VsA645aSm3wHfzIQnkk188U341ThbJGSl2Sv54V29"
                     "gnDbT2arMPfLzvVIIVCceQ==")
POPPINS_TARBALL = "fontsource-poppins-%s.tgz" % POPPINS_VERSION
SUBSETS = ("latin", "latin-ext")

# Bounds on what comes from outside: the tarball, each file read from it,
# and the time the npm client may take.
MAX_TARBALL_BYTES = 32 * 1024 * 1024
MAX_MEMBER_BYTES = 4 * 1024 * 1024
NPM_TIMEOUT_S = 300

OPEN_SANS_DIR = "/usr/share/fonts/truetype/open-sans"
OPEN_SANS_PACKAGE = "fonts-open-sans"
OPEN_SANS = {
    "OpenSans-Semibold.ttf": "aa3b0ef53db12e3d45094030cac0e69d384e44cc5978643dd4390041cad546e2",
    "OpenSans-Light.ttf": "cf5f5184c1441a1660aa52526328e9d5c2793e77b6d8d3a3ad654bdb07ab8424",
    "OpenSans-Regular.ttf": "e64e508b2aa2880f907e470c4550980ec4c0694d103a43f36150ac3f93189bee",
}
APACHE_LICENSE = "/usr/share/common-licenses/Apache-2.0"

WEIGHTS = ((100, "Thin"), (200, "ExtraLight"), (300, "Light"), (400, "Regular"), (500, "Medium"),
           (600, "SemiBold"), (700, "Bold"), (800, "ExtraBold"), (900, "Black"))

# Font name-table record ids: family, typographic family, typographic subfamily.
NAME_FAMILY = 1
NAME_TYPOGRAPHIC_FAMILY = 16
NAME_TYPOGRAPHIC_SUBFAMILY = 17


def fail(message):
    sys.stderr.write("tools/fonts: " + message + "\n")
    sys.exit(1)


def poppins_faces():
    """(weight, italic, style name, file name) of the eighteen faces."""
    faces = []
    for weight, name in WEIGHTS:
        for italic in (False, True):
            if italic:
                style = "Italic" if name == "Regular" else name + " Italic"
                stem = "Italic" if name == "Regular" else name + "Italic"
            else:
                style = name
                stem = name
            faces.append((weight, italic, style, "Poppins-%s.ttf" % stem))
    return faces


def fetch_tarball(folder):
    wanted = "%s@%s" % (POPPINS_PACKAGE, POPPINS_VERSION)
    try:
        subprocess.run(["npm", "pack", "--silent", wanted], cwd=folder, check=True,
                       stdout=subprocess.DEVNULL, timeout=NPM_TIMEOUT_S)
    except subprocess.TimeoutExpired:
        fail("npm pack %s took longer than %d s" % (wanted, NPM_TIMEOUT_S))
    except (OSError, subprocess.CalledProcessError) as error:
        fail("npm pack %s failed: %s" % (wanted, error))
    path = os.path.join(folder, POPPINS_TARBALL)
    if not os.path.isfile(path):
        fail("npm pack did not leave " + POPPINS_TARBALL)
    size = os.path.getsize(path)
    if size > MAX_TARBALL_BYTES:
        fail("%s is %d bytes, more than the bound of %d" % (POPPINS_TARBALL, size, MAX_TARBALL_BYTES))
    with open(path, "rb") as f:
        data = f.read()
    integrity = "sha512-" + base64.b64encode(hashlib.sha512(data).digest()).decode("ascii")
    if integrity != POPPINS_INTEGRITY:
        fail("%s does not match its pinned integrity hash:\n  got      %s\n  expected %s"
             % (POPPINS_TARBALL, integrity, POPPINS_INTEGRITY))
    return data


def read_members(tarball, names):
    """The named regular files of the tarball, each within the size bound."""
    found = {}
    with tarfile.open(fileobj=io.BytesIO(tarball), mode="r:gz") as archive:
        for member in archive:
            if member.name not in names:
                continue
            if not member.isfile():
                fail("%s in the tarball is not a regular file" % member.name)
            if member.size > MAX_MEMBER_BYTES:
                fail("%s in the tarball is %d bytes, more than the bound of %d"
                     % (member.name, member.size, MAX_MEMBER_BYTES))
            found[member.name] = archive.extractfile(member).read()
    missing = sorted(set(names) - set(found))
    if missing:
        fail("missing from the tarball: " + ", ".join(missing))
    return found


def subset_file(subset, weight, italic):
    return "package/files/poppins-%s-%d-%s.woff2" % (subset, weight, "italic" if italic else "normal")


def merged_face(members, weight, italic, style):
    from fontTools.merge import Merger, Options
    from fontTools.ttLib import TTFont

    parts = []
    for subset in SUBSETS:
        font = TTFont(io.BytesIO(members[subset_file(subset, weight, italic)]))
        font.flavor = None
        plain = io.BytesIO()
        font.save(plain, reorderTables=True)
        plain.seek(0)
        parts.append(plain)
    merged = Merger(options=Options(drop_tables=[])).merge(parts)
    merged.flavor = None
    # Keep the subsets' own time stamp, so the output does not depend on when it was made.
    merged.recalcTimestamp = False
    first = TTFont(io.BytesIO(members[subset_file(SUBSETS[0], weight, italic)]))
    merged["head"].modified = first["head"].modified
    merged["head"].created = first["head"].created
    name = merged["name"]
    if name.getDebugName(NAME_FAMILY) != "Poppins":
        for platform, encoding, language in ((3, 1, 0x409), (1, 0, 0)):
            if name.getName(NAME_FAMILY, platform, encoding, language) is None:
                continue
            name.setName("Poppins", NAME_TYPOGRAPHIC_FAMILY, platform, encoding, language)
            name.setName(style, NAME_TYPOGRAPHIC_SUBFAMILY, platform, encoding, language)
    out = io.BytesIO()
    merged.save(out, reorderTables=True)
    return out.getvalue()


def open_sans_version():
    try:
        result = subprocess.run(["dpkg-query", "-W", "-f=${Version}", OPEN_SANS_PACKAGE], check=True,
                                capture_output=True, text=True, timeout=30)
        return result.stdout.strip()
    except (OSError, subprocess.SubprocessError):
        return "unknown"


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    if len(sys.argv) != 2:
        fail("usage: tools/fonts [output folder]")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    try:
        import fontTools  # noqa: F401  (checked before any download)
    except ImportError:
        fail("fontTools is missing: install python3-fonttools")

    faces = poppins_faces()
    with tempfile.TemporaryDirectory() as folder:
        tarball = fetch_tarball(folder)
    wanted = {"package/LICENSE"}
    for weight, italic, _, _ in faces:
        for subset in SUBSETS:
            wanted.add(subset_file(subset, weight, italic))
    members = read_members(tarball, wanted)

    for weight, italic, style, file_name in faces:
        write(out, file_name, merged_face(members, weight, italic, style))

    for file_name, digest in OPEN_SANS.items():
        path = os.path.join(OPEN_SANS_DIR, file_name)
        try:
            with open(path, "rb") as f:
                data = f.read(MAX_MEMBER_BYTES + 1)
        except OSError as error:
            fail("%s: %s (install %s)" % (path, error, OPEN_SANS_PACKAGE))
        if hashlib.sha256(data).hexdigest() != digest:
            fail("%s is not the file this tool was pinned to (%s %s changed?)"
                 % (path, OPEN_SANS_PACKAGE, open_sans_version()))
        write(out, file_name, data)

    write(out, "OFL.txt", members["package/LICENSE"])
    with open(APACHE_LICENSE, "rb") as f:
        write(out, "Apache-2.0.txt", f.read())
    sources = (
        "Interface fonts, made by tools/fonts; do not edit by hand.\n\n"
        "Poppins-*.ttf (%d faces): Poppins by the Poppins Project Authors, SIL\n"
        "Open Font License 1.1 (OFL.txt). From the npm package %s %s;\n"
        "the %s subsets of each face merged into one file and the\n"
        "typographic family names put back.\n\n"
        "OpenSans-*.ttf (%d faces): Open Sans, digitized data copyright (c)\n"
        "2010-2011 Google Corporation, Apache License 2.0 (Apache-2.0.txt).\n"
        "Unchanged copies from the Debian package %s.\n"
        % (len(faces), POPPINS_PACKAGE, POPPINS_VERSION, " and ".join(SUBSETS), len(OPEN_SANS),
           OPEN_SANS_PACKAGE))
    write(out, "README", sources.encode("utf-8"))
    print("fonts written to " + out)


if __name__ == "__main__":
    main()
