"""Reads the format of packages.txt, everyday.txt and excluded/: [sections] of words, with # comments."""


def read_sections(path):
    """Returns each section's words by the section's name."""
    sections = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.partition("#")[0].strip()
        if line.startswith("["):
            words = sections.setdefault(line.strip("[]"), [])
        elif line:
            words.extend(line.split())
    return sections
