"""Downloads the [words] packages of a package list and unpacks them into a folder. Needs no root.

The folder's receipt.txt names what it holds. While that matches the list, the network is left alone.
"""

import argparse
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from sections import read_sections


def run(command, folder):
    """Runs a command quietly. What it said is in the exception if it fails."""
    subprocess.run(command, cwd=folder, check=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def download(packages, folder):
    """Leaves the packages' .deb files in the folder."""
    apt = ["apt-get", "-o", "Acquire::Retries=3"]
    try:
        run([*apt, "download", *packages], folder)
    except subprocess.CalledProcessError:
        # The machine's package lists may be empty or stale, and only root could update them.
        (folder / "lists/partial").mkdir(parents=True)
        apt += ["-o", f"Dir::State::Lists={folder / 'lists'}", "-o", f"Dir::Cache={folder}"]
        run([*apt, "-o", "APT::Update::Error-Mode=any", "update"], folder)
        run([*apt, "download", *packages], folder)


def fetch(packages, destination):
    """Makes the destination hold these packages, unpacked."""
    receipt = destination / "receipt.txt"
    wanted = "\n".join(sorted(packages)) + "\n"
    if receipt.exists() and receipt.read_text() == wanted:
        return
    with tempfile.TemporaryDirectory() as scratch:
        download(packages, Path(scratch))
        shutil.rmtree(destination / "usr", ignore_errors=True)
        receipt.unlink(missing_ok=True)
        destination.mkdir(parents=True, exist_ok=True)
        for archive in sorted(Path(scratch).glob("*.deb")):
            run(["dpkg-deb", "--extract", archive, "."], destination)
    receipt.write_text(wanted)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("package_list", type=Path)
    parser.add_argument("destination", type=Path)
    arguments = parser.parse_args()
    try:
        fetch(read_sections(arguments.package_list)["words"], arguments.destination)
    except subprocess.CalledProcessError as error:
        sys.exit(f"{error.output}\nCould not fetch the data for the word lists. The first build needs to reach "
                 "Debian's package archive: check the connection and build again.")
    except OSError as error:
        sys.exit(f"Could not fetch the data for the word lists: {error}. Without apt-get and dpkg-deb, name lists "
                 "made elsewhere with -DDRUBO7_WORD_LISTS=FOLDER.")


if __name__ == "__main__":
    main()
