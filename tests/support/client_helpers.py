"""What the tests' Python clients share: waiting for what they expect, and
noting each check that fails, to say them all at the end."""
import sys
import time

failures = []


def wait_for(condition, seconds):
    """Whether the condition came true within the seconds, asked every 50 ms
    and once more at the end."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


def check(condition, message):
    if not condition:
        failures.append(message)
        print(f"FAIL: {message}", file=sys.stderr)
