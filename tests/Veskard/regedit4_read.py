"""Reads a REGEDIT4 file as a reader of its own, written apart from the
registry's code, and checks that one value holds the name and data given,
both stored as Windows-1251 bytes.

usage: regedit4_read.py FILE KEY NAME DATA   (KEY without the root, NAME and DATA as text)
"""
import sys


def unquote(text):
    """The string between the quotes at the start of text, and what follows it."""
    assert text.startswith('"'), text
    value, i = [], 1
    while text[i] != '"':
        if text[i] == "\\":
            i += 1
        value.append(text[i])
        i += 1
    return "".join(value), text[i + 1:]


def values(raw):
    """{key: {name: data}} of the file's string values."""
    lines = raw.decode("cp1251").replace("\r\n", "\n").split("\n")
    if lines[0] != "REGEDIT4":
        raise ValueError("no REGEDIT4 line: %r" % lines[0])
    found, key = {}, None
    for line in lines[1:]:
        if line.startswith("[") and line.endswith("]"):
            key = line[1:-1]
            found.setdefault(key, {})
        elif line.startswith('"'):
            name, rest = unquote(line)
            if rest.startswith('="'):
                found[key][name] = unquote(rest[1:])[0]
        elif line.startswith("@="):
            found[key][""] = unquote(line[2:])[0]
    return found


def main():
    path, key, name, data = sys.argv[1:5]
    with open(path, "rb") as file:
        found = values(file.read())
    stored = found.get("HKEY_CURRENT_USER\\" + key, {}).get(name)
    if stored != data:
        print("%s: %r under %r is %r, not %r" % (path, name, key, stored, data))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
