#!/usr/bin/env python3
"""Drives the real window on a virtual display (run under xvfb-run): the probe application shows
its probe page, and each case checks what the page and the program say on standard output.

usage: window_test.py CASE PROGRAM CLOSE_TOOL [DRAG_SOURCE]
CASE page, drop, close, signal, page-ends, close-unsaved, open-unsaved, save-dialog: PROGRAM is the
probe; drop-waits: PROGRAM is the probe around the application's own page;
app-window, app-self-test, app-no-display, app-modes: PROGRAM is crewlark itself (the last two need
no display).
Each run gets a temporary folder of its own as TMPDIR. With CREWLARK_SCREENSHOT_DIR set, a PNG
of the screen is kept there."""

import json
import os
import queue
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time


class Probe:
    def __init__(self, program, tmpdir, *args, cwd=None):
        env = dict(os.environ, TMPDIR=tmpdir)
        self.process = subprocess.Popen([program, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        env=env, text=True, cwd=cwd)
        self.lines = queue.Queue()
        self.seen = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))

    def wait_for(self, prefix, timeout=30):
        """The first line so far, or still to come, that starts with `prefix`: the page's
        lines may arrive in any order."""
        for line in self.seen:
            if line.startswith(prefix):
                return line
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            try:
                line = self.lines.get(timeout=0.2)
            except queue.Empty:
                if self.process.poll() is not None and self.lines.empty():
                    break
                continue
            self.seen.append(line)
            if line.startswith(prefix):
                return line
        fail(f"no line starting {prefix!r}; seen: {self.seen}; stderr: {self.stderr_now()}")

    def stderr_now(self):
        if self.process.poll() is None:
            return "(still running)"
        return self.process.stderr.read()

    def finish(self, timeout=15):
        try:
            code = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail("the program did not end")
        while True:
            try:
                self.seen.append(self.lines.get(timeout=0.5))
            except queue.Empty:
                return code


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def expect(condition, message):
    if not condition:
        fail(message)


def screenshot(name):
    folder = os.environ.get("CREWLARK_SCREENSHOT_DIR")
    if folder:
        subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")], check=False)


def scratch_of(probe):
    return probe.wait_for("scratch ").split(" ", 1)[1]


def page_case(program, close_tool, tmpdir):
    probe = Probe(program, tmpdir)
    scratch = scratch_of(probe)
    policy = json.loads(probe.wait_for("page: policy ").split(" ", 2)[2])
    # Only the page's own script and style sheet run; everything inline, eval, fetch and new
    # windows are refused.
    expect(policy == {"inline_script": False, "style_attribute": False, "style_sheet": True, "eval": False,
                      "fetch_own": False, "fetch_network": False, "bridge_frozen": True,
                      "bridge_replaced": False, "new_window": False}, f"policy {policy}")
    expect(probe.wait_for("page: model ") == 'page: model "held until loaded"', "event before load")
    echoed = json.loads(probe.wait_for("page: echo ").split(" ", 2)[2])
    expect(echoed == {"list": [1, "é", None], "text": '"quoted" \\ </script>'}, f"echo {echoed}")
    expect(probe.wait_for("page: fail ") == "page: fail string no good", "rejected call")
    expect(probe.wait_for("page: missing ") == "page: missing Command Echo not found", "unknown command")
    expect(probe.wait_for("page: order ") == "page: order fast,slow", "replies out of order")
    expect(probe.wait_for("page: still at ") == "page: still at crewlark://app/index.html", "navigation")
    probe.wait_for("page: ready")
    screenshot("window-page")
    expect(not any("unheard" in line for line in probe.seen), "a listener that stopped still heard")
    expect(subprocess.run([close_tool, "Crewlark"]).returncode == 0, "no window titled Crewlark")
    expect(probe.finish() == 0, "exit status")
    expect(not os.path.exists(scratch), "scratch folder left")


def open_drag_source(drag_source, *paths):
    """The drag source program offering `paths`, once its window is on screen."""
    source = subprocess.Popen([drag_source, *paths])
    shown_window("drag source")
    return source


def drag(source=(1460, 160), target=(640, 400)):
    xdotool = ["xdotool"]
    subprocess.run(xdotool + ["mousemove", str(source[0]), str(source[1])], check=True)
    time.sleep(0.3)
    subprocess.run(xdotool + ["mousedown", "1"], check=True)
    steps = 12
    for i in range(1, steps + 1):
        x = source[0] + (target[0] - source[0]) * i // steps
        y = source[1] + (target[1] - source[1]) * i // steps
        subprocess.run(xdotool + ["mousemove", str(x), str(y)], check=True)
        time.sleep(0.05)
    time.sleep(0.3)
    subprocess.run(xdotool + ["mouseup", "1"], check=True)


def drop_case(program, close_tool, tmpdir, drag_source):
    dropped = os.path.join(tmpdir, "Crew week #1.csv")
    with open(dropped, "w") as out:
        out.write("Name,Date,Job\nAna,2026-10-05,Job 1\nBen,2026-10-05,Job 2\n")
    probe = Probe(program, tmpdir)
    probe.wait_for("page: ready")
    # The drop's second file is never opened, and the page says so.
    source = open_drag_source(drag_source, dropped, "/second/file/of/the/drop.csv")
    drag()
    expect(probe.wait_for("page: notice \"You dropped 2 files") ==
           'page: notice "You dropped 2 files; I opened only the first, “Crew week #1.csv”. Drop one file at a '
           'time to check another."', "the second file is not passed over in silence")
    # The application opened it: its report object, numbered by its refresh, names the file.
    report = json.loads(probe.wait_for("page: report ").split(" ", 2)[2])
    expect(report["name"] == "Crew week #1.csv" and report["generation"] == 1, f"report {report}")
    events = [line for line in probe.seen if line.startswith("page: drag ")]
    expect(events and events[0] == "page: drag true" and events[-1] == "page: drag false", f"drag events {events}")
    expect(events.count("page: drag false") == 1, f"one drag false for the drop: {events}")

    # The same drop once the file is gone: the problem reaches the page, and the drop's second
    # file is never opened.
    os.remove(dropped)
    drag()
    problem = probe.wait_for("page: problem \"I couldn't")
    expect(problem == 'page: problem "I couldn\'t open that file (No such file or directory (os error 2))."',
           problem)
    screenshot("window-drop")
    time.sleep(0.5)
    subprocess.run([close_tool, "Crewlark"])
    source.terminate()
    source.wait()
    probe.finish()
    outcomes = [line for line in probe.seen
                if line.startswith(("page: report", "page: problem")) and "You dropped" not in line]
    expect(len(outcomes) == 2, f"one outcome per drop: {probe.seen}")


def close_case(program, close_tool, tmpdir):
    probe = Probe(program, tmpdir)
    scratch = scratch_of(probe)
    probe.wait_for("page: ready")
    mode = os.lstat(scratch).st_mode & 0o777
    expect(mode == 0o700, f"scratch folder mode {oct(mode)}")
    expect(os.path.isdir(os.path.join(scratch, "webview")), "the web view's data folder")
    expect(subprocess.run([close_tool, "Crewlark"]).returncode == 0, "no window titled Crewlark")
    expect(probe.finish() == 0, "exit status after closing")
    expect(probe.seen[-1] == "exit", f"the exit event ran last: {probe.seen}")
    expect(not os.path.exists(scratch), "scratch folder left after closing")


def signal_case(program, close_tool, tmpdir):
    probe = Probe(program, tmpdir)
    scratch = scratch_of(probe)
    probe.wait_for("page: ready")
    probe.process.send_signal(signal.SIGTERM)
    expect(probe.finish() == 128 + signal.SIGTERM, "exit status after SIGTERM")
    expect(not os.path.exists(scratch), "scratch folder left after SIGTERM")


def web_process(pid, timeout=30):
    """The pid of the program's web content process (the page's own process), once there is one: a
    page coming back starts a new one, later on a busy machine."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for child in subprocess.run(["pgrep", "-P", str(pid)], capture_output=True, text=True).stdout.split():
            try:
                with open(f"/proc/{child}/comm") as comm:
                    if comm.read().startswith("WebKitWebProces"):
                        return int(child)
            except FileNotFoundError:
                continue
        time.sleep(0.2)
    fail(f"no web process under {pid}")


def press(title, *keys):
    """Presses `keys` in the dialog titled `title`, once it is on screen. Tried again when the window
    found closes first (an earlier dialog of the same title on its way out)."""
    end = time.monotonic() + 30
    while subprocess.run(["xdotool", "windowfocus", "--sync", shown_window(title), "key", "--clearmodifiers",
                          *keys], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30).returncode:
        expect(time.monotonic() < end, f"no keys reached the window titled {title!r}")
        time.sleep(0.2)


def wait_shown(title):
    shown_window(title)


def readies(probe, count, timeout=30):
    """Waits until the page has said "ready" `count` times: once per load."""
    end = time.monotonic() + timeout
    while sum(line == "page: ready" for line in probe.seen) < count and time.monotonic() < end:
        try:
            probe.seen.append(probe.lines.get(timeout=0.2))
        except queue.Empty:
            pass
    expect(sum(line == "page: ready" for line in probe.seen) >= count, f"the page loaded {count} times: {probe.seen}")


def page_ends_case(program, close_tool, tmpdir):
    """The page's process ends: the page comes back by itself; when it ends again within a minute,
    the user is offered to save first."""
    os.environ["CREWLARK_PROBE_SAVE"] = "saved"
    probe = Probe(program, tmpdir)
    probe.wait_for("page: ready")
    os.kill(web_process(probe.process.pid), signal.SIGKILL)
    probe.wait_for("note the page's process crashed; reloading")
    readies(probe, 2)
    expect(probe.process.poll() is None, "the program still runs")
    os.kill(web_process(probe.process.pid), signal.SIGKILL)
    probe.wait_for("note the page's process crashed again; offering to save")
    wait_shown("Crewlark: the page stopped")
    screenshot("window-page-stopped")
    press("Crewlark: the page stopped", "Return")  # the default: save the check
    probe.wait_for("save asked")
    wait_shown("Crewlark: saving")
    expect(subprocess.run([close_tool, "Crewlark: saving"]).returncode == 0, "the saved message")
    readies(probe, 3)
    expect(subprocess.run([close_tool, "Crewlark"]).returncode == 0, "no window titled Crewlark")
    expect(probe.finish() == 0, "exit status")


def close_unsaved_case(program, close_tool, tmpdir):
    """Closing with unsaved work asks first: Cancel keeps the window, a cancelled save keeps it,
    Don't save closes; with a save that succeeds, Save… closes after saving."""
    os.environ["CREWLARK_PROBE_UNSAVED"] = "1"
    probe = Probe(program, tmpdir)
    probe.wait_for("page: ready")
    title = "Crewlark: unsaved check"
    expect(subprocess.run([close_tool, "Crewlark"]).returncode == 0, "no window titled Crewlark")
    wait_shown(title)
    screenshot("window-unsaved")
    expect(subprocess.run([close_tool, title]).returncode == 0, "the question")  # as Cancel
    time.sleep(1)
    expect(probe.process.poll() is None, "Cancel keeps the window")
    expect(subprocess.run([close_tool, "Crewlark"]).returncode == 0, "the window, again")
    press(title, "Return")  # Save…, whose dialog the user cancels
    probe.wait_for("save asked")
    time.sleep(1)
    expect(probe.process.poll() is None, "a cancelled save keeps the window")
    expect(subprocess.run([close_tool, "Crewlark"]).returncode == 0, "the window, a third time")
    press(title, "alt+d")  # Don't save
    expect(probe.finish() == 0, "exit status after Don't save")
    expect(sum(line == "save asked" for line in probe.seen) == 1, f"no save on Don't save: {probe.seen}")

    os.environ["CREWLARK_PROBE_SAVE"] = "saved"
    probe = Probe(program, tmpdir)
    probe.wait_for("page: ready")
    expect(subprocess.run([close_tool, "Crewlark"]).returncode == 0, "no window titled Crewlark")
    press(title, "Return")
    probe.wait_for("save asked")
    expect(probe.finish() == 0, "closed once saved")


def open_unsaved_case(program, close_tool, tmpdir, drag_source):
    """A file dropped on a check with unsaved work asks "Save this check before opening another?"
    with the close question's answers, Save… the default: Cancel keeps the check, a save whose
    dialog is cancelled keeps it, a save made opens the file after it; Don't save opens it at once."""
    dropped = os.path.join(tmpdir, "Next week.csv")
    with open(dropped, "w") as out:
        out.write("Name,Date,Job\nAna,2026-10-12,Job 1\nBen,2026-10-12,Job 2\n")
    saved = os.path.join(tmpdir, "kept check.xlsx")
    title = "Crewlark: unsaved check"
    os.environ["CREWLARK_PROBE_ANSWERED"] = "1"
    os.environ["CREWLARK_PROBE_DROP"] = dropped
    probe = Probe(program, tmpdir)
    probe.wait_for("answered")
    probe.wait_for("page: ready")
    source = open_drag_source(drag_source, dropped)

    def opened():
        return [line for line in probe.seen if line.startswith("page: report ") and "Next week.csv" in line]

    def drop_and_wait_for_the_question(dragged=False):
        # The first file is dragged onto the window; after a dialog the virtual display's drag and
        # drop sometimes loses a drop, so later ones are opened as the drop worker opens them.
        if dragged:
            drag()
        else:
            probe.process.send_signal(signal.SIGUSR2)
        wait_shown(title)
        # The drag source lets go of the pointer a moment after the drop; until then nothing takes focus.
        time.sleep(1)

    drop_and_wait_for_the_question(dragged=True)
    screenshot("window-open-unsaved")
    expect(subprocess.run([close_tool, title]).returncode == 0, "the question")  # as Cancel
    time.sleep(1.5)
    probe.wait_for("page: ready")
    expect(not opened(), f"Cancel keeps the check: {probe.seen}")

    drop_and_wait_for_the_question()
    press(title, "Return")  # Save…, the default
    wait_shown("Save the schedule check")
    press("Save the schedule check", "alt+c")  # the save is cancelled (its Cancel button)
    time.sleep(1.5)
    expect(not opened(), f"a cancelled save keeps the check: {probe.seen}")

    drop_and_wait_for_the_question()
    press(title, "Return")
    wait_shown("Save the schedule check")
    press("Save the schedule check", "ctrl+a")
    subprocess.run(["xdotool", "type", "--delay", "20", saved], check=True, timeout=60)
    press("Save the schedule check", "Return")
    report = json.loads(probe.wait_for('page: report {"generation"', timeout=30).split(" ", 2)[2])
    end = time.monotonic() + 30
    while not opened() and time.monotonic() < end:
        try:
            probe.seen.append(probe.lines.get(timeout=0.2))
        except queue.Empty:
            pass
    expect(opened(), f"saved, then opened: {probe.seen}")
    expect(os.path.isfile(saved), f"the check was saved first: {os.listdir(tmpdir)} {report}")
    subprocess.run([close_tool, "Crewlark"])
    expect(probe.finish() == 0, "exit status")

    probe = Probe(program, tmpdir)
    probe.wait_for("answered")
    probe.wait_for("page: ready")
    drop_and_wait_for_the_question()
    press(title, "alt+d")  # Don't save
    name = json.loads(probe.wait_for("page: report ").split(" ", 2)[2])["name"]
    expect(name == "Next week.csv", f"Don't save opens the file: {name}")
    subprocess.run([close_tool, "Crewlark"])
    source.terminate()
    source.wait()
    expect(probe.finish() == 0, "exit status after Don't save")


def drop_waits_case(program, close_tool, tmpdir):
    """The application's own page in the real window: a file dropped while a dialog of the page
    shows waits until no dialog is left, also when the dialog gives way to another, and then opens.
    The page's steps are ordered by what it asks the application for: the drop reaches the page
    before the key that opens the diagnostics, so had it not waited, the page would have asked for
    it before the diagnostics."""
    dropped = os.path.join(tmpdir, "Next week.csv")
    with open(dropped, "w") as out:
        out.write("Name,Date,Job\nAna,2026-10-12,Job 1\nBen,2026-10-12,Job 2\n")
    os.environ["CREWLARK_PROBE_DROP"] = dropped
    probe = Probe(program, tmpdir)
    probe.wait_for("answered start report Example week")
    window = shown_window("Crewlark")
    # About, at the toolbar's right end.
    subprocess.run(["xdotool", "mousemove", "--window", window, "1212", "31", "click", "1"], check=True)
    probe.wait_for("answered about ok")
    probe.process.send_signal(signal.SIGUSR2)
    probe.wait_for("held drop 1")
    # The About box's focus is on Close; Shift+Tab and Return press "Save diagnostics…", which closes
    # it and opens the diagnostics in its place.
    subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "--clearmodifiers", "shift+Tab", "Return"],
                   check=True, timeout=30)
    probe.wait_for("answered diagnostics ok")
    asked = [line for line in probe.seen if line.startswith("command ")]
    expect("command open_dropped" not in asked, f"the drop waited while About showed: {asked}")
    # The diagnostics show once their answer is in, and the drop waits on them too. A moment for the
    # picture only: nothing is asserted on it.
    if os.environ.get("CREWLARK_SCREENSHOT_DIR"):
        time.sleep(2)
    screenshot("window-drop-waits")
    subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "--clearmodifiers", "Escape"], check=True,
                   timeout=30)
    expect(probe.wait_for("answered open_dropped ") == "answered open_dropped report Next week.csv",
           f"opened once no dialog was left: {probe.seen}")
    asked = [line for line in probe.seen if line.startswith("command ")]
    expect(asked.index("command open_dropped") > asked.index("command diagnostics"), f"order: {asked}")
    expect(asked.count("command open_dropped") == 1, f"asked for once: {asked}")
    subprocess.run([close_tool, "Crewlark"])
    expect(probe.finish() == 0, "exit status")


def shown_window(title, timeout=30):
    """The id of the window on screen titled `title`, once there is one. Searched again and again:
    a window that closes while xdotool walks the tree fails that one search."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = windows_titled(title)
        if found:
            return found[0]
        time.sleep(0.2)
    fail(f"no window titled {title!r}")


def windows_titled(title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True,
                          text=True).stdout.split()


def window_gone(title, timeout=30):
    """Waits until no window titled `title` is on screen: a dialog that has answered can stay mapped
    for a moment while it closes, and must not be taken for the next one."""
    end = time.monotonic() + timeout
    while windows_titled(title):
        expect(time.monotonic() < end, f"a window titled {title!r} stayed on screen")
        time.sleep(0.1)


def dialog_geometry(title, timeout=30):
    """Where the dialog titled `title` is. Asked again when the window found closes before its
    geometry is read (a closing dialog of the same title)."""
    end = time.monotonic() + timeout
    while True:
        window = shown_window(title)
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True,
                               text=True)
        if shell.returncode == 0:
            values = dict(line.split("=", 1) for line in shell.stdout.split())
            return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])
        expect(time.monotonic() < end, f"no geometry for the window titled {title!r}")
        time.sleep(0.2)


SAVE_TITLE = "Save the schedule check"


def choose_type(key):
    """Opens the save dialog's type list (bottom right) and moves to the other type: Down from the
    workbook to the findings CSV, Up back."""
    x, y, width, height = dialog_geometry(SAVE_TITLE)
    before = set(visible_windows())
    subprocess.run(["xdotool", "mousemove", str(x + width - 172), str(y + height - 70), "click", "1"], check=True)
    # Keys sent before the list is on screen go to the dialog instead, and a busy machine can take
    # a while to show it: wait for its windows, then for them to go once the type is chosen.
    end = time.monotonic() + 30
    while not set(visible_windows()) - before:
        expect(time.monotonic() < end, "the save dialog's type list did not open")
        time.sleep(0.1)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", key, "Return"], check=True)
    end = time.monotonic() + 30
    while set(visible_windows()) - before:
        expect(time.monotonic() < end, "the save dialog's type list did not close")
        time.sleep(0.1)
    time.sleep(0.3)


def visible_windows():
    """Every window on screen, the unnamed ones (menus, lists) among them."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""], capture_output=True,
                          text=True).stdout.split()


def type_name(text):
    """Replaces the save dialog's name with `text` (a name, or a whole path)."""
    x, y, _, _ = dialog_geometry(SAVE_TITLE)
    subprocess.run(["xdotool", "mousemove", str(x + 500), str(y + 25), "click", "1"], check=True)
    subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def save_outcome(probe, count):
    """The page's `count`-th answer to a save, once it has come."""
    end = time.monotonic() + 30
    while time.monotonic() < end:
        outcomes = [line for line in probe.seen if line.startswith(("saved ", "save refused "))]
        if len(outcomes) >= count:
            return outcomes[count - 1]
        try:
            probe.seen.append(probe.lines.get(timeout=0.2))
        except queue.Empty:
            pass
    fail(f"no answer to save {count}: {probe.seen}")


def save_dialog_case(program, close_tool, tmpdir):
    """The real save dialog: the type chosen decides what is written and the name follows it; every
    save over an existing file asks, however the name was entered; the schedule checked is refused."""
    schedule = os.path.join(tmpdir, "week.csv")
    with open(schedule, "w") as out:
        out.write("Name,Date,Job,Start,End\nAna Ruiz,2025-03-10,Maple St,7:00,15:30\n"
                  "Ben Carter,2025-03-10,Oak Ave,8:00,16:30\n")
    with open(schedule, "rb") as f:
        schedule_bytes = f.read()
    out_dir = os.path.join(tmpdir, "out")
    os.makedirs(out_dir)
    os.environ["CREWLARK_PROBE_OPEN"] = schedule
    # Started in the folder the dialog then opens in, so the proposed name lands there.
    probe = Probe(program, tmpdir, cwd=out_dir)
    probe.wait_for("opened")
    probe.wait_for("page: ready")
    saves = 0

    def save():
        # As the page's Save: the probe runs the application's save command on SIGUSR1.
        nonlocal saves
        saves += 1
        window_gone(SAVE_TITLE)
        probe.process.send_signal(signal.SIGUSR1)
        shown_window(SAVE_TITLE)

    def starts(path, head):
        with open(path, "rb") as f:
            return f.read(len(head)) == head

    # 1. The findings CSV chosen with the proposed workbook name: the name follows, a CSV is written.
    save()
    screenshot("window-save-dialog")
    choose_type("Down")
    subprocess.run(["xdotool", "key", "Return"], check=True)
    proposed = "Schedule check - week of 2025-03-10"
    expect(save_outcome(probe, saves) == 'saved {"name":"%s.csv","format":"csv"}' % proposed,
           save_outcome(probe, saves))
    expect(starts(os.path.join(out_dir, proposed + ".csv"), b"\xef\xbb\xbfFinding,"), "a CSV under .csv")
    expect(not os.path.exists(os.path.join(out_dir, proposed + ".xlsx")), "no workbook under the old name")

    # 2. A name typed with .csv while the workbook is the type: a workbook, under .xlsx.
    save()
    type_name(os.path.join(out_dir, "second.csv"))
    subprocess.run(["xdotool", "key", "Return"], check=True)
    expect(save_outcome(probe, saves) == 'saved {"name":"second.xlsx","format":"xlsx"}', save_outcome(probe, saves))
    expect(starts(os.path.join(out_dir, "second.xlsx"), b"PK"), "a workbook under .xlsx")
    expect(not os.path.exists(os.path.join(out_dir, "second.csv")), "nothing under the typed .csv")

    # 3. A name whose last dot starts no extension, with the CSV chosen: the CSV's is added.
    save()
    choose_type("Down")
    type_name(os.path.join(out_dir, "Check 3.10"))
    subprocess.run(["xdotool", "key", "Return"], check=True)
    expect(save_outcome(probe, saves) == 'saved {"name":"Check 3.10.csv","format":"csv"}', save_outcome(probe, saves))
    expect(starts(os.path.join(out_dir, "Check 3.10.csv"), b"\xef\xbb\xbfFinding,"), "a CSV under Check 3.10.csv")

    # 4. An existing file's path typed and Enter pressed: asked first. Cancel keeps the file and shows
    # the dialog again; Replace replaces it.
    existing = os.path.join(out_dir, "second.xlsx")
    with open(existing, "wb") as f:
        f.write(b"keep me")
    save()
    type_name(existing)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    shown_window("Crewlark: replace a file")
    screenshot("window-save-replace")
    press("Crewlark: replace a file", "Return")  # the default: Cancel
    time.sleep(0.5)
    press(SAVE_TITLE, "Escape")
    expect(save_outcome(probe, saves) == "saved null", save_outcome(probe, saves))
    with open(existing, "rb") as f:
        expect(f.read() == b"keep me", "the file kept")
    save()
    type_name(existing)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    press("Crewlark: replace a file", "alt+r")
    expect(save_outcome(probe, saves) == 'saved {"name":"second.xlsx","format":"xlsx"}', save_outcome(probe, saves))
    expect(starts(existing, b"PK"), "the file replaced")

    # 5. The schedule being checked, by its own path: refused, and the schedule stays as it is.
    save()
    choose_type("Down")
    type_name(schedule)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    expect(save_outcome(probe, saves) == "save refused That is the schedule being checked; choose another name, "
                                         "so it stays as it is.", save_outcome(probe, saves))
    with open(schedule, "rb") as f:
        expect(f.read() == schedule_bytes, "the schedule unchanged")
    expect(sorted(os.listdir(out_dir)) == sorted([proposed + ".csv", "second.xlsx", "Check 3.10.csv"]),
           f"files written: {os.listdir(out_dir)}")
    expect(subprocess.run([close_tool, "Crewlark"]).returncode == 0, "no window titled Crewlark")
    probe.finish()


def dead_pid():
    child = subprocess.Popen(["true"])
    child.wait()
    return child.pid


def wait_for_window(close_tool, timeout=30):
    """Closes the window titled Crewlark as soon as it is on screen."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if subprocess.run([close_tool, "Crewlark"]).returncode == 0:
            return
        time.sleep(0.3)
    fail("the window never showed")


def app_window_case(program, close_tool, tmpdir):
    # Leftovers of an ended run are swept at start; a running one's folder is kept.
    ended = os.path.join(tmpdir, f"crewlark-session-{dead_pid()}")
    running = os.path.join(tmpdir, "crewlark-session-1")
    os.makedirs(os.path.join(ended, "webview"))
    os.makedirs(running)
    # Options GTK would take as its own (a display that does not exist) are passed over.
    process = subprocess.Popen([program, "--display", ":99", "--name", "other"], env=dict(os.environ, TMPDIR=tmpdir),
                               stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True)
    own = os.path.join(tmpdir, f"crewlark-session-{process.pid}")
    end = time.monotonic() + 30
    while not os.path.isdir(os.path.join(own, "webview")) and time.monotonic() < end:
        time.sleep(0.1)
    expect(os.path.isdir(os.path.join(own, "webview")), "the scratch folder with the web view's data")
    expect(os.lstat(own).st_mode & 0o777 == 0o700, "a private scratch folder")
    expect(not os.path.exists(ended) and os.path.isdir(running), "the sweep")
    time.sleep(2)
    screenshot("crewlark")
    # The page's process ending leaves the program and its window running, the page shown again.
    os.kill(web_process(process.pid), signal.SIGKILL)
    time.sleep(2)
    expect(process.poll() is None, "the program outlives its page's process")
    web_process(process.pid)
    wait_for_window(close_tool)
    out, err = process.communicate(timeout=15)
    expect(process.returncode == 0, f"exit status {process.returncode}: {err}")
    expect(not os.path.exists(own), "scratch folder left after closing")


def app_no_display_case(program, close_tool, tmpdir):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    run = subprocess.run([program], env=dict(env, TMPDIR=tmpdir), capture_output=True, text=True, timeout=30)
    expect(run.returncode == 101, f"exit status {run.returncode}")
    lines = run.stderr.strip().splitlines()
    expect(len(lines) == 1 and lines[0].startswith("Crewlark failed to start: there is no display"),
           f"one plain line: {run.stderr!r}")
    expect(os.listdir(tmpdir) == [], f"nothing left in the temporary folder: {os.listdir(tmpdir)}")


def app_modes_case(program, close_tool, tmpdir):
    env = dict(os.environ, TMPDIR=tmpdir)
    leftover = os.path.join(tmpdir, f"crewlark-session-{dead_pid()}")
    os.makedirs(leftover)
    run = subprocess.run([program, "--self-test", "--install-model", "model.gguf"], env=env, timeout=30)
    expect(run.returncode == 0 and os.path.isdir(leftover) and len(os.listdir(tmpdir)) == 1,
           "--install-model ends at once and touches nothing")
    elsewhere = os.path.join(tmpdir, "sub", "crewlark-session-5")
    os.makedirs(elsewhere)
    cases = [(elsewhere, 2), (tmpdir, 2), (os.path.join(tmpdir, "crewlark-session-404"), 0),
             (tmpdir + "//" + os.path.basename(leftover) + "/", 0)]
    for folder, code in cases:
        run = subprocess.run([program, "--remove-scratch", folder, "not a pid"], env=env, timeout=30)
        expect(run.returncode == code, f"--remove-scratch {folder}: {run.returncode}")
    expect(not os.path.exists(leftover) and os.path.isdir(elsewhere), "only the scratch folder was removed")


def app_self_test_case(program, close_tool, tmpdir):
    result_file = os.path.join(tmpdir, "result.json")
    run = subprocess.run([program, "--self-test", "--json-out", result_file], env=dict(os.environ, TMPDIR=tmpdir),
                         capture_output=True, text=True, timeout=120)
    expect(run.returncode == 0, f"exit status {run.returncode}: {run.stdout} {run.stderr}")
    with open(result_file) as saved:
        expect(saved.read() == run.stdout, "the same line on standard output and in the file")
    result = json.loads(run.stdout)
    expect(result["self_test"] == "pass" and result["os"] == "linux", f"result {result}")
    print("self test:", run.stdout.strip())
    expect(os.listdir(tmpdir) == ["result.json"], f"scratch folder left: {os.listdir(tmpdir)}")


def main():
    case, program, close_tool = sys.argv[1:4]
    tmpdir = tempfile.mkdtemp(prefix="crewlark-window-test-")
    try:
        {"page": page_case, "drop": lambda *common: drop_case(*common, sys.argv[4]), "close": close_case,
         "open-unsaved": lambda *common: open_unsaved_case(*common, sys.argv[4]),
         "signal": signal_case, "page-ends": page_ends_case, "close-unsaved": close_unsaved_case,
         "save-dialog": save_dialog_case, "drop-waits": drop_waits_case,
         "app-window": app_window_case, "app-no-display": app_no_display_case,
         "app-modes": app_modes_case, "app-self-test": app_self_test_case}[case](
            program, close_tool, tmpdir)
    finally:
        shutil.rmtree(tmpdir, ignore_errors=True)
    print("ok")


if __name__ == "__main__":
    main()
