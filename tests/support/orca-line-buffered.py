"""Runs Orca with its debug file written a line at a time.

    orca-line-buffered.py ORCA-ARGUMENT...   (one of them --debug-file=FILE)

Orca writes its debug file through Python's default buffer, so what it has
said reaches the file only once some kilobytes more have been written, and
a test waiting for an utterance could wait for ever. Run it with Debian's
own Python, Orca's own."""
import builtins
import runpy
import sys

debug_files = [a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--debug-file=")]
toolkit_open = builtins.open


def open_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file in debug_files and "w" in mode:
        buffering = 1
    return toolkit_open(file, mode, buffering, *args, **kwargs)


builtins.open = open_line_buffered
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
