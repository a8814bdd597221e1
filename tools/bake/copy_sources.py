"""Mirrors the assets that need no baking into the build folder.

Usage: copy_sources.py SOURCE_FOLDER BUILD_FOLDER
"""

import filecmp
import shutil
import sys
from pathlib import Path

SUFFIXES = {".bin", ".xml", ".glsl"}
BAKED = Path("Prefabs/SimRoles/StagePath")  # written by the authoring command


def plain_assets(folder):
    return {path.relative_to(folder) for path in folder.rglob("*") if path.suffix in SUFFIXES}


def mirror(source, target):
    wanted = plain_assets(source)
    for stale in plain_assets(target) - wanted:
        if stale.parent != BAKED:
            (target / stale).unlink()
    for name in wanted:
        copy = target / name
        if not (copy.exists() and filecmp.cmp(source / name, copy)):
            copy.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source / name, copy)


if __name__ == "__main__":
    mirror(Path(sys.argv[1]), Path(sys.argv[2]))
