#!/usr/bin/env python3
"""Checks that every #include "..." of a folder's sources finds its header in the folder itself or
in a target that the folder's link list reaches, as the build would, that no folder below the
windows includes Qt or OpenGL, and that inside data and kernel a folder includes only from itself
and the folders below it (FOLDER_ORDER, lowest first). Prints each include that reaches elsewhere;
exits 1 when there is one.

    tools/check-layers.py
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NO_QT = ("platform/common", "platform/host", "src/support", "src/kernel", "src/shading", "src/data")
# Inside a target, the folders from the lowest up: each may include only its own and those before it.
FOLDER_ORDER = {
    "src/data": ["elements", "catalogues", "settings", "loads", "records", "calculation"],
    "src/kernel": ["solar", "math", "air", "climate", "conduction", "zone"],
}
INCLUDE = re.compile(r'\s*#\s*include\s+([<"])([^">]+)[">]')


def read_targets():
    """Each target of the tree's CMakeLists (tests and benches aside): folder, include dirs, links."""
    targets = {}
    listed = subprocess.check_output(["git", "ls-files", "*CMakeLists.txt"], cwd=ROOT, text=True).split()
    for listing in listed:
        folder = os.path.dirname(listing)
        if folder.startswith(("tests", "bench")) or not folder:
            continue
        with open(os.path.join(ROOT, listing), encoding="utf-8") as file:
            text = re.sub(r"#.*", "", file.read())
        text = text.replace("${CMAKE_CURRENT_SOURCE_DIR}", folder).replace("${CMAKE_SOURCE_DIR}/", "")
        for name, args in re.findall(r"coolload_library\(NAME (\S+) (.*?)\)", text, re.S):
            links = re.findall(r"\b(cl_\w+)", args.split("KIND")[1])
            targets[name] = {"folder": folder, "dirs": [folder], "links": links}
        globs = dict(re.findall(r"file\(GLOB\w* (\w+) CONFIGURE_DEPENDS (\S+)/\*\.cpp\)", text))
        for name, variable in re.findall(r"add_(?:executable|library)\((\S+) [^$)]*\$\{(\w+)\}", text):
            targets.setdefault(name, {"folder": globs.get(variable, folder), "dirs": [], "links": []})
        for name, args in re.findall(r"target_include_directories\((\S+) (?:PUBLIC|INTERFACE|PRIVATE) ([^)]*)\)", text):
            if name in targets:
                targets[name]["dirs"] += args.split()
        for name, args in re.findall(r"target_link_libraries\((\S+) ([^)]*)\)", text):
            if name in targets:
                targets[name]["links"] += re.findall(r"\b(cl_\w+)", args)
    return targets


def reach(targets, name, seen):
    for link in targets.get(name, {}).get("links", []):
        if link not in seen:
            seen.add(link)
            reach(targets, link, seen)
    return seen


def owner(targets, path):
    """The target whose folder holds the file most closely."""
    best = None
    for name, target in targets.items():
        folder = target["folder"]
        if path.startswith(folder + "/") and (best is None or len(folder) > len(targets[best]["folder"])):
            best = name
    return best


def folder_order_fault(source, header):
    """Why an include inside data or kernel points up its target's order of folders, or None."""
    for root, order in FOLDER_ORDER.items():
        if not source.startswith(root + "/"):
            continue
        own = source[len(root) + 1 :].split("/")[0]
        target = header.split("/")[0] if "/" in header else None
        if target is None or target not in order or not os.path.isfile(os.path.join(ROOT, root, header)):
            return None
        if own not in order:
            return f"{root}/{own} has no place in the order of {root}"
        if order.index(target) > order.index(own):
            return f"{root}/{own} lies below {root}/{target}"
    return None


def main():
    targets = read_targets()
    sources = subprocess.check_output(["git", "ls-files", "*.cpp", "*.h"], cwd=ROOT, text=True).split()
    every_dir = {d for target in targets.values() for d in target["dirs"]}
    faults = []
    for source in sources:
        name = owner(targets, source)
        if name is None:
            continue
        reached = [name] + sorted(reach(targets, name, set()))
        allowed = [os.path.dirname(source)] + [d for t in reached for d in targets[t]["dirs"]]
        folder = targets[name]["folder"]
        with open(os.path.join(ROOT, source), encoding="utf-8") as file:
            lines = file.readlines()
        for number, line in enumerate(lines, 1):
            found = INCLUDE.match(line)
            if not found:
                continue
            bracket, header = found.groups()
            where = f"{source}:{number}: {header}"
            if bracket == "<":
                if folder.startswith(NO_QT) and re.match(r"(Q|GL/|qt)", header):
                    faults.append(f"{where} (Qt or OpenGL below the windows)")
                continue
            upward = folder_order_fault(source, header)
            if upward:
                faults.append(f"{where} ({upward})")
                continue
            if any(os.path.isfile(os.path.join(ROOT, d, header)) for d in allowed):
                continue
            elsewhere = sorted(d for d in every_dir if os.path.isfile(os.path.join(ROOT, d, header)))
            if elsewhere:
                faults.append(f"{where} (found only in {', '.join(elsewhere)}, which {name} does not link)")
    print("\n".join(faults) if faults else f"every include of {len(sources)} files points down its links")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
