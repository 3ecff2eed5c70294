#!/usr/bin/env python3
"""Runs clang-tidy over the given sources, skipping each source that passed
before exactly as it is now.

A source is the same as it was when the preprocessor makes the same text of it
with the same compile command, under the same clang-tidy and `.clang-tidy`:
that text holds every header it includes, so a changed header checks again
every source that includes it. The checkout's own path is left out of the key,
so that every checkout and worktree on the machine shares one CACHE. The passes
are kept there as empty files named after that key, touched when used; keys
unused for a fortnight are removed. Sources the build does not compile (the
fuzz targets) are named and left out.

usage: tidy_sources.py ROOT BUILD CACHE JOBS CONFIG SOURCE...
"""

import hashlib
import json
import os
import shlex
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

TIDY = "clang-tidy"
STALE_SECONDS = 14 * 24 * 3600


def compile_commands(build):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        return {os.path.realpath(e["file"]): e for e in json.load(f)}


def preprocess_command(entry):
    """The compile command with its output dropped and -E in place of -c."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    kept = []
    skip = False
    for arg in args:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg != "-c":
            kept.append(arg)
    return kept[:1] + ["-E"] + kept[1:]


def key_of(entry, salt, root):
    digest = hashlib.sha256(salt)
    command = preprocess_command(entry)
    digest.update(" ".join(command).replace(root, "<root>").encode())
    process = subprocess.run(command, cwd=entry["directory"], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, check=False)
    if process.returncode != 0:
        return None  # let clang-tidy say what is wrong
    digest.update(process.stdout.replace(root.encode(), b"<root>"))
    return digest.hexdigest()


def prune(cache):
    now = time.time()
    for name in os.listdir(cache):
        path = os.path.join(cache, name)
        if now - os.path.getmtime(path) > STALE_SECONDS:
            os.remove(path)


def tidy(build, source):
    run = subprocess.run([TIDY, "--quiet", "-p", build, source], stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, check=False)
    return run.returncode == 0, run.stdout.decode(errors="replace")


def passed_before(cache, key):
    if key is None:
        return False
    path = os.path.join(cache, key)
    try:
        os.utime(path)
        return True
    except FileNotFoundError:
        return False


def main():
    root, build, cache, jobs, config = sys.argv[1:6]
    root = os.path.realpath(root)
    sources = [os.path.realpath(s) for s in sys.argv[6:]]
    commands = compile_commands(build)
    # The fuzz targets are compiled only in scripts/fuzz's own build.
    unbuilt = [s for s in sources if s not in commands]
    if unbuilt:
        print("clang-tidy: not compiled in this build, not checked:", *unbuilt, sep="\n  ")
    sources = [s for s in sources if s in commands]
    version = subprocess.run([TIDY, "--version"], stdout=subprocess.PIPE, check=True).stdout
    with open(config, "rb") as f:
        salt = version + f.read()
    os.makedirs(cache, exist_ok=True)

    with ThreadPoolExecutor(int(jobs)) as pool:
        keys = dict(zip(sources, pool.map(lambda s: key_of(commands[s], salt, root), sources)))
        todo = [s for s in sources if not passed_before(cache, keys[s])]
        print(f"clang-tidy: {len(todo)} of {len(sources)} sources to check", flush=True)
        failed = 0
        for source, (passed, output) in zip(todo, pool.map(lambda s: tidy(build, s), todo)):
            if passed and keys[source] is not None:
                open(os.path.join(cache, keys[source]), "wb").close()
            elif not passed:
                failed += 1
                sys.stdout.write(output)
    prune(cache)
    if failed:
        print(f"clang-tidy: findings in {failed} sources", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
