#!/usr/bin/env python3
"""The include checker (tools/layers) on small trees: each case plants one
include and expects the named fault, or none; then an upward include planted
in a copy of the real tree."""

import importlib.machinery
import importlib.util
import os
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
_loader = importlib.machinery.SourceFileLoader('layers', os.path.join(ROOT, 'tools', 'layers'))
_spec = importlib.util.spec_from_loader('layers', _loader)
layers = importlib.util.module_from_spec(_spec)
_loader.exec_module(layers)

README = """# Tree

## Architecture

| folder | may use |
|---|---|
| `platform/engine/` | its own files only |
| `common/` | Qt, `platform/os/` |
| `platform/os/` | `common/logging.h` |
| `widgets/` | `common/`; `app/` from `widgets/kitsupport.cpp` only |
| `app/` | `common/`; `data/` from `app/config*` only |
| `data/` | `common/`, `app/`, `platform/engine/api.h` (the contract) |
| `update/` `dialogs/` | everything below them |
| `shell/` | everything below it but `update/`; `update/` from `shell/updatehooks.cpp` only |

## Logging

| folder | may use |
|---|---|
| `shell/` | every folder |
"""

FILES = ['common/logging.h', 'common/text.h', 'platform/os/desktop.h', 'platform/engine/api.h',
         'platform/engine/core.h', 'widgets/button.h', 'app/config.h', 'data/database.h', 'update/upgrade.h',
         'dialogs/box.h', 'shell/window.h']

# (file that includes, include text, expected fault text or None)
CASES = [
    ('common/text.cpp', 'common/text.h', None),
    ('common/text.cpp', 'text.h', None),
    ('common/text.cpp', 'platform/os/desktop.h', '"platform/os/desktop.h" is no file of the tree'),
    ('common/text.cpp', 'os/desktop.h', None),
    ('common/text.cpp', 'app/config.h', 'common/ may not use app/config.h'),
    ('common/text.cpp', 'ui_form.h', None),
    ('common/text.cpp', 'text.moc', None),
    ('common/text.cpp', 'moc_text.cpp', None),
    ('common/text.cpp', 'common/missing.h', '"common/missing.h" is no file of the tree'),
    ('platform/os/desktop.cpp', 'common/logging.h', None),
    ('platform/os/desktop.cpp', 'common/text.h', 'platform/os/ may not use common/text.h'),
    ('platform/engine/core.cpp', 'api.h', None),
    ('platform/engine/core.cpp', 'common/text.h', 'platform/engine/ may not use common/text.h'),
    ('widgets/kitsupport.cpp', 'app/config.h', None),
    ('widgets/button.cpp', 'app/config.h', 'widgets/ may not use app/config.h'),
    ('app/config.cpp', 'data/database.h', None),
    ('app/configkeys.h', 'data/database.h', None),
    ('app/appurl.cpp', 'data/database.h', 'app/ may not use data/database.h'),
    ('data/database.cpp', 'engine/api.h', None),
    ('data/database.cpp', 'engine/core.h', 'data/ may not use platform/engine/core.h'),
    ('data/database.cpp', 'widgets/button.h', 'data/ may not use widgets/button.h'),
    ('dialogs/box.cpp', 'data/database.h', None),
    ('dialogs/box.cpp', 'update/upgrade.h', 'dialogs/ may not use update/upgrade.h'),
    ('update/upgrade.cpp', 'shell/window.h', 'update/ may not use shell/window.h'),
    ('shell/window.cpp', 'dialogs/box.h', None),
    ('shell/window.cpp', 'update/upgrade.h', 'shell/ may not use update/upgrade.h'),
    ('shell/updatehooks.cpp', 'update/upgrade.h', None),
    ('classic/home/page.cpp', 'common/text.h', 'folder classic/home/ has no row'),
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as out:
        out.write(text)


class LayersTest(unittest.TestCase):
    def test_cases(self):
        for source, include, expected in CASES:
            with self.subTest(source=source, include=include), tempfile.TemporaryDirectory() as root:
                write(os.path.join(root, 'README.md'), README)
                for name in FILES:
                    top = '' if name.startswith('platform/') else 'src'
                    write(os.path.join(root, top, name), '#pragma once\n')
                top = '' if source.startswith('platform/') else 'src'
                write(os.path.join(root, top, source), '// planted\n#include "%s"\n' % include)
                faults = layers.check(root)
                if expected is None:
                    self.assertEqual(faults, [])
                else:
                    where = '%s:2: ' % os.path.join(top, source)
                    self.assertEqual(len(faults), 1, faults)
                    self.assertTrue(faults[0].startswith(where), faults)
                    self.assertIn(expected, faults[0])

    def test_table_required(self):
        with tempfile.TemporaryDirectory() as root:
            write(os.path.join(root, 'README.md'), '# Tree\n\n## Architecture\n\nNo table.\n')
            with self.assertRaises(ValueError):
                layers.check(root)

    def test_planted_in_the_real_tree(self):
        # The real table holds, and an upward include written into a copy of
        # the tree is caught with its file and line.
        with tempfile.TemporaryDirectory() as root:
            shutil.copy(os.path.join(ROOT, 'README.md'), root)
            sources = lambda folder, names: [n for n in names if not os.path.isdir(os.path.join(folder, n))
                                             and not n.endswith(('.cpp', '.h', '.c'))]
            for top in ('src', 'platform'):
                shutil.copytree(os.path.join(ROOT, top), os.path.join(root, top), ignore=sources)
            self.assertEqual(layers.check(root), [])
            planted = os.path.join(root, 'src', 'common', 'logging.cpp')
            with open(planted, encoding='utf-8') as source:
                lines = source.read().splitlines()
            lines.insert(1, '#include "classic/mainwindow/mainwindow.h"')
            write(planted, '\n'.join(lines) + '\n')
            faults = layers.check(root)
            self.assertEqual(faults, ['src/common/logging.cpp:2: common/ may not use '
                                      'classic/mainwindow/mainwindow.h ("classic/mainwindow/mainwindow.h")'])


if __name__ == '__main__':
    unittest.main(verbosity=2)
