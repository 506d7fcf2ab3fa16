#!/usr/bin/python3
"""Walks the lab in the browser page, in headless Chromium, as a student does.

Usage: scripts/webwalk.py <site-dir> <out-dir> [<linux-shots-dir> [<language's flag>]]
  (the flag: russianFlag, the default; kazakhFlag or englishFlag to walk in that language)

Serves the site folder from a local static server, opens the page, chooses Russian, types the
student's data, opens the theory, types the readings and computes the resistance, draws the
graphs, opens the report preview, saves the PDF (read back with pdftotext) and gives the report
to the print button. Each screen is pictured into <out-dir>; with the Linux screenshots of the
same walk (tools/vlr16_screenshots <dir> ru) each picture is compared with its Linux one, pixel
by pixel. Prints the figures (load to start screen, report click to preview, differing pixels)
and writes them to <out-dir>/figures.json. Exits non-zero when a step fails.

Chromium is driven through its DevTools protocol over a pipe (--remote-debugging-pipe), so
that nothing but Python's standard library is needed to drive it; the pictures are compared
with Pillow (python3-pil). The program writes the place of each window it shows to the
console (the page's ?trace, src/widgets/windowtrace.h): the walk clicks and types where the
controls are.
"""
import base64
import functools
import http.server
import io
import json
import os
import queue
import re
import shutil
import socketserver
import subprocess
import sys
import tempfile
import threading
import time

from PIL import Image, ImageChops

TIMEOUT = 60  # seconds for any one step


class Browser:
    """Headless Chromium and one page, driven over the DevTools pipe."""

    def __init__(self, profile):
        commands_r, commands_w = os.pipe()  # we write, Chromium reads on its fd 3
        events_r, events_w = os.pipe()  # Chromium writes on its fd 4
        chromium = shutil.which("chromium") or shutil.which("chromium-browser")
        # The shell gives Chromium the two pipes as the descriptors it reads and writes.
        self.process = subprocess.Popen(
            ["/bin/sh", "-c", f'exec "$0" "$@" 3<&{commands_r} 4>&{events_w}', chromium,
             "--headless=new", "--no-sandbox", "--enable-unsafe-swiftshader",
             "--remote-debugging-pipe", "--window-size=1280,1024", "--no-first-run",
             "--no-default-browser-check", "--user-data-dir=" + profile, "about:blank"],
            pass_fds=(commands_r, events_w),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(commands_r)
        os.close(events_w)
        self.out = os.fdopen(commands_w, "wb", buffering=0)
        self.inp = os.fdopen(events_r, "rb", buffering=0)
        self.next_id = 0
        self.replies = {}
        self.events = queue.Queue()
        self.lock = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()
        self.session = None

    def _read(self):
        buffer = b""
        while True:
            chunk = self.inp.read(1 << 16)
            if not chunk:
                return
            buffer += chunk
            while b"\0" in buffer:
                message, buffer = buffer.split(b"\0", 1)
                data = json.loads(message)
                if "id" in data:
                    with self.lock:
                        self.replies[data["id"]] = data
                        self.lock.notify_all()
                else:
                    self.events.put(data)

    def call(self, method, session=True, **params):
        with self.lock:
            self.next_id += 1
            ident = self.next_id
        message = {"id": ident, "method": method, "params": params}
        if session and self.session:
            message["sessionId"] = self.session
        self.out.write(json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + TIMEOUT
        with self.lock:
            while ident not in self.replies:
                if not self.lock.wait(deadline - time.monotonic()):
                    raise RuntimeError(f"{method}: no reply")
            reply = self.replies.pop(ident)
        if "error" in reply:
            raise RuntimeError(f"{method}: {reply['error']}")
        return reply.get("result", {})

    def open_page(self):
        targets = self.call("Target.getTargets", session=False)["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", session=False,
                                 targetId=page["targetId"], flatten=True)["sessionId"]
        self.call("Target.setDiscoverTargets", session=False, discover=True)
        self.call("Page.enable")
        self.call("Runtime.enable")

    def close(self):
        try:
            self.call("Browser.close", session=False)
        except Exception:
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


class Walk:
    def __init__(self, browser, out):
        self.browser = browser
        self.out = out
        self.windows = {}  # the last trace of each window class
        self.console = []
        self.new_targets = []
        self.downloads = []

    def pump(self, until=None, timeout=TIMEOUT):
        """Takes the browser's events until `until()` holds; False on time-out."""
        deadline = time.monotonic() + timeout
        while True:
            if until and until():
                return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            try:
                event = self.browser.events.get(timeout=min(left, 0.2))
            except queue.Empty:
                continue
            method = event.get("method")
            params = event.get("params", {})
            if method == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", "")) for a in params.get("args", []))
                self.console.append(text)
                for line in text.splitlines():
                    if line.startswith("vlr16-window "):
                        window = json.loads(line[len("vlr16-window "):])
                        window["seen"] = time.monotonic()
                        self.windows[window["class"]] = window
            elif method in ("Target.targetCreated", "Target.targetInfoChanged"):
                self.new_targets.append(params["targetInfo"])
            elif method == "Browser.downloadProgress" and params.get("state") == "completed":
                self.downloads.append(params)

    def wait_window(self, cls, after=0.0):
        if not self.pump(lambda: cls in self.windows and self.windows[cls]["seen"] > after):
            raise RuntimeError(f"{cls} was not shown; console:\n" + "\n".join(self.console[-20:]))
        self.pump(timeout=0.5)  # let it paint
        return self.windows[cls]

    def page_offset(self):
        """How far the page is scrolled: the canvas's pixels are Qt's screen coordinates."""
        result = self.browser.call("Runtime.evaluate", expression="[scrollX, scrollY]",
                                   returnByValue=True)
        return result["result"]["value"]

    def click(self, window, name):
        x, y, w, h = window["widgets"][name]
        dx, dy = self.page_offset()
        cx, cy = x + w / 2 - dx, y + h / 2 - dy
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.browser.call("Input.dispatchMouseEvent", type=kind, x=cx, y=cy,
                              button="none" if kind == "mouseMoved" else "left",
                              clickCount=0 if kind == "mouseMoved" else 1)
        self.pump(timeout=0.3)

    def type_text(self, text):
        for ch in text:
            self.browser.call("Input.dispatchKeyEvent", type="keyDown", text=ch, key=ch,
                              unmodifiedText=ch)
            self.browser.call("Input.dispatchKeyEvent", type="keyUp", key=ch)
        self.pump(timeout=0.1)

    def go(self, window, control, cls):
        """Clicks the control and returns the window of that class shown after the click."""
        clicked = time.monotonic()
        self.click(window, control)
        shown = self.wait_window(cls, after=clicked)
        shown["clicked"] = clicked
        return shown

    def tap(self, window, name):
        """A finger's tap on the control, as a tablet's touch screen gives it."""
        x, y, w, h = window["widgets"][name]
        point = {"x": x + w / 2, "y": y + h / 2, "radiusX": 4, "radiusY": 4, "id": 0}
        self.browser.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.pump(timeout=0.3)

    def tap_on(self, window, control, cls):
        tapped = time.monotonic()
        self.tap(window, control)
        return self.wait_window(cls, after=tapped)

    def type_by_screen_keyboard(self, text):
        """Letters as an on-screen keyboard gives them: into the page's input element, which
        the program's input context focuses when a field is tapped."""
        focused = self.browser.call("Runtime.evaluate", returnByValue=True,
                                    expression="document.activeElement.tagName")
        if focused["result"]["value"] != "INPUT":
            raise RuntimeError("a tap into a field gave the page's input element no focus: " +
                               str(focused["result"]["value"]))
        for ch in text:
            self.browser.call("Input.insertText", text=ch)
        self.pump(timeout=0.2)

    def enter_student(self, student):
        """The student's data, as the PDF's check expects them."""
        for field, text in (("groupEdit", "ЭБ-21"), ("surnameEdit", "Иванова"),
                            ("nameEdit", "Айгуль")):
            self.click(student, field)
            self.type_text(text)

    def press(self, key, code):
        for kind in ("rawKeyDown", "keyUp"):
            self.browser.call("Input.dispatchKeyEvent", type=kind, key=key, code=key,
                              windowsVirtualKeyCode=code, nativeVirtualKeyCode=code)
        self.pump(timeout=0.2)

    def picture(self, window, name, whole_page=False):
        """The window's client area, as the Linux screenshots show a screen."""
        shot = self.browser.call("Page.captureScreenshot", format="png")["data"]
        image = Image.open(io.BytesIO(base64.b64decode(shot))).convert("RGB")
        x, y, w, h = window["geometry"]
        dx, dy = self.page_offset()
        x, y = x - dx, y - dy
        # A device with more than one pixel per CSS pixel (an emulated tablet) is pictured in
        # its own pixels.
        css_width = self.browser.call("Runtime.evaluate", expression="innerWidth",
                                      returnByValue=True)["result"]["value"]
        k = image.width / css_width if css_width else 1
        cropped = image.crop((round(x * k), round(y * k), round((x + w) * k),
                              round((y + h) * k)))
        cropped.save(os.path.join(self.out, name + ".png"))
        if whole_page:
            image.save(os.path.join(self.out, name + "-page.png"))
        return cropped


# The readings typed on the practical screen, as tools/screenshots.cpp types them
# (tests/support/readings.h): the four inputs, then a time per position of S2 for each filter.
INPUTS = (("residualVoltageEdit", "3"), ("permissibleVoltageEdit", "42"),
          ("requiredTimeEdit", "3"), ("capacitanceEdit", "0.00001"))
TIMES = {"G": ("0.85", "1.41", "2.01", "2.63", "3.27", "3.94"),
         "P": ("1.26", "2.07", "2.95", "3.86", "4.80", "5.77")}
TIME_FIELD = re.compile(r"filter([GP])Time(\d+)Edit")


def readings(practical):
    """The fields and texts to type: the time fields are those the screen's trace names
    filter<G|P>Time<position>Edit, the Г filter's first, position by position."""
    matches = map(TIME_FIELD.fullmatch, practical["widgets"])
    times = sorted((m[1], int(m[2])) for m in matches if m)
    return INPUTS + tuple((f"filter{f}Time{n}Edit", TIMES[f][n - 1]) for f, n in times)


def bad_site(site, folder):
    """The site folder with bad data files beside the page: the bench description malformed,
    the Russian theory one byte over its limit, the English one missing."""
    shutil.copytree(site, folder)
    with open(os.path.join(folder, "LR16ElRab.json"), "w") as f:
        f.write('{"not": "a bench"')
    with open(os.path.join(folder, "LR6TRus.RTF"), "wb") as f:
        f.write(b"{\\rtf1 " + b"x" * (256 * 1024))
    os.remove(os.path.join(folder, "LR6TEng.RTF"))


def walk_bad_data(browser, site, out):
    """The page with bad data files: the same messages as on a desktop, and the lab goes on."""
    folder = os.path.join(tempfile.mkdtemp(prefix="vlr16-bad-site-"), "site")
    bad_site(site, folder)
    server = serve(folder)
    try:
        walk = Walk(browser, out)
        browser.call("Page.navigate",
                     url=f"http://127.0.0.1:{server.server_address[1]}/index.html?trace")
        messages = []
        box = walk.wait_window("QMessageBox")
        messages.append(box.get("text", ""))
        walk.picture(box, "bad-data-1-start-message")
        walk.press("Enter", 13)
        start = walk.wait_window("vlr16::StartScreen")
        student = walk.go(start, "russianFlag", "vlr16::StudentScreen")
        walk.enter_student(student)
        menu = walk.go(student, "nextButton", "vlr16::LabMenuScreen")
        theory = walk.go(menu, "theoryButton", "vlr16::TheoryScreen")
        walk.picture(theory, "bad-data-2-theory")
        menu = walk.go(theory, "backButton", "vlr16::LabMenuScreen")
        box = walk.go(menu, "practicalButton", "QMessageBox")
        messages.append(box.get("text", ""))
        walk.picture(box, "bad-data-3-practical-message")
        walk.press("Enter", 13)
        walk.pump(timeout=1)
        for name, expected in (("the theory over its limit", "LR6TRus.RTF"),
                               ("the malformed bench", "LR16ElRab.json")):
            if not any(expected in m for m in messages):
                raise RuntimeError(f"no message names {name}: {messages}")
        return messages
    finally:
        server.shutdown()
        shutil.rmtree(os.path.dirname(folder), ignore_errors=True)


ANDROID_TABLET = ("Mozilla/5.0 (Linux; Android 14; Tablet) AppleWebKit/537.36 (KHTML, like Gecko) "
                  "Chrome/120.0.0.0 Safari/537.36")


def outside(window, width, height):
    """The controls of a traced window that do not lie whole inside the viewport."""
    x, y, w, h = window["geometry"]
    out = [] if x >= 0 and y >= 0 and x + w <= width and y + h <= height else ["(window)"]
    for name, (cx, cy, cw, ch) in window["widgets"].items():
        if cw > 0 and ch > 0 and not (cx >= 0 and cy >= 0 and cx + cw <= width and
                                      cy + ch <= height):
            out.append(name)
    return out


def emulate(browser, width, height, scale, mobile=True):
    browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                 deviceScaleFactor=scale, mobile=mobile)


def walk_tablet(browser, site, out):
    """The lab on a tablet held upright (820 x 1180, touch, an Android browser): every screen
    fits the viewport, taps work every control, the bench's included, and the fields take the
    letters of the on-screen keyboard, Kazakh ones too. Turned on its side, a screen fits
    again. Then a phone: upright it asks to be turned, on its side the lab starts."""
    server = serve(site)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html?trace"
    figures = {}
    try:
        walk = Walk(browser, out)
        browser.call("Emulation.setUserAgentOverride", userAgent=ANDROID_TABLET)
        browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        emulate(browser, 820, 1180, 2)
        began = time.monotonic()
        browser.call("Page.navigate", url=url)
        start = walk.wait_window("vlr16::StartScreen")
        figures["load_to_start_screen_s"] = round(start["seen"] - began, 2)
        student = walk.tap_on(start, "kazakhFlag", "vlr16::StudentScreen")
        for field, text in (("groupEdit", "ӘҒ-21"), ("surnameEdit", "Құрманғазы"),
                            ("nameEdit", "Әсел")):
            walk.tap(student, field)
            walk.type_by_screen_keyboard(text)
        walk.picture(student, "tablet-3-student")
        menu = walk.tap_on(student, "nextButton", "vlr16::LabMenuScreen")
        theory = walk.tap_on(menu, "theoryButton", "vlr16::TheoryScreen")
        menu = walk.tap_on(theory, "backButton", "vlr16::LabMenuScreen")
        practical = walk.tap_on(menu, "practicalButton", "vlr16::PracticalScreen")
        figures["practical_scale"] = round(practical["geometry"][2] / 1043, 3)
        for field, text in readings(practical):
            walk.tap(practical, field)
            walk.type_by_screen_keyboard(text)
        # The bench by taps: its mains switch, then S2's third position.
        before = walk.picture(practical, "tablet-6-practical")
        walk.tap(practical, "СЕТЬ 1")
        walk.pump(timeout=0.5)
        after = walk.picture(practical, "tablet-6a-practical-tapped")
        figures["bench_tap_changed_pixels"] = ImageChops.difference(
            before, after).convert("L").point(lambda v: 255 if v else 0).histogram()[255]
        graph = walk.tap_on(practical, "backButton", "vlr16::GraphScreen")
        walk.picture(graph, "tablet-7-graph")
        menu = walk.tap_on(graph, "backButton", "vlr16::LabMenuScreen")
        preview = walk.tap_on(menu, "reportButton", "vlr16::PreviewWindow")
        walk.picture(preview, "tablet-9-report-preview")
        start = walk.tap_on(preview, "exitButton", "vlr16::StartScreen")
        figures["outside_upright"] = {
            cls: outside(w, 820, 1180) for cls, w in walk.windows.items()
            if outside(w, 820, 1180)}
        # Turned on its side: the start screen moves to the new centre, and the practical
        # screen opened again fits at its own size.
        turned = time.monotonic()
        emulate(browser, 1180, 820, 2)
        start = walk.wait_window("vlr16::StartScreen", after=turned)
        student = walk.tap_on(start, "russianFlag", "vlr16::StudentScreen")
        menu = walk.tap_on(student, "nextButton", "vlr16::LabMenuScreen")
        practical = walk.tap_on(menu, "practicalButton", "vlr16::PracticalScreen")
        walk.picture(practical, "tablet-6-practical-on-its-side")
        figures["practical_scale_on_its_side"] = round(practical["geometry"][2] / 1043, 3)
        figures["outside_on_its_side"] = outside(practical, 1180, 820)

        # A phone upright is asked to turn; on its side the lab starts.
        emulate(browser, 390, 844, 3)
        browser.call("Page.navigate", url=url)
        walk.windows.clear()
        walk.wait_window("vlr16::StartScreen")
        shown = browser.call("Runtime.evaluate", returnByValue=True, expression=(
            "getComputedStyle(document.getElementById('turn')).display"))["result"]["value"]
        figures["phone_upright_asks_to_turn"] = shown != "none"
        shot = browser.call("Page.captureScreenshot", format="png")["data"]
        Image.open(io.BytesIO(base64.b64decode(shot))).save(
            os.path.join(out, "phone-upright.png"))
        turned = time.monotonic()
        emulate(browser, 844, 390, 3)
        start = walk.wait_window("vlr16::StartScreen", after=turned)
        shown = browser.call("Runtime.evaluate", returnByValue=True, expression=(
            "getComputedStyle(document.getElementById('turn')).display"))["result"]["value"]
        figures["phone_on_its_side_asks_to_turn"] = shown != "none"
        student = walk.tap_on(start, "englishFlag", "vlr16::StudentScreen")
        walk.picture(student, "phone-3-student")
        figures["outside_phone_on_its_side"] = outside(student, 844, 390)
        failures = [k for k in ("outside_upright", "outside_on_its_side",
                                "outside_phone_on_its_side") if figures[k]]
        if failures or not figures["phone_upright_asks_to_turn"] or \
                figures["phone_on_its_side_asks_to_turn"] or \
                not figures.get("bench_tap_changed_pixels"):
            raise RuntimeError("tablet walk: " + json.dumps(figures, ensure_ascii=False))
        return figures
    finally:
        browser.call("Emulation.clearDeviceMetricsOverride")
        browser.call("Emulation.setTouchEmulationEnabled", enabled=False)
        server.shutdown()


def serve(folder):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=folder)
    server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def differing_share(web, linux_path):
    if not os.path.exists(linux_path):
        return None
    linux = Image.open(linux_path).convert("RGB")
    if linux.size != web.size:
        return {"size": [web.size, linux.size]}
    diff = ImageChops.difference(web, linux).convert("L").point(lambda v: 255 if v else 0)
    return round(100.0 * diff.histogram()[255] / (web.size[0] * web.size[1]), 2)


def main():
    site, out = sys.argv[1], sys.argv[2]
    linux_shots = sys.argv[3] if len(sys.argv) > 3 and sys.argv[3] else None
    flag = sys.argv[4] if len(sys.argv) > 4 else "russianFlag"
    os.makedirs(out, exist_ok=True)
    downloads = os.path.join(out, "downloads")
    shutil.rmtree(downloads, ignore_errors=True)
    os.makedirs(downloads)
    server = serve(site)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html?trace"
    profile = tempfile.mkdtemp(prefix="vlr16-chromium-")
    browser = Browser(profile)
    figures = {"differing_pixels_percent": {}}
    pictures = {}
    try:
        browser.open_page()
        browser.call("Browser.setDownloadBehavior", session=False, behavior="allow",
                     downloadPath=downloads, eventsEnabled=True)
        walk = Walk(browser, out)

        began = time.monotonic()
        browser.call("Page.navigate", url=url)
        start = walk.wait_window("vlr16::StartScreen")
        figures["load_to_start_screen_s"] = round(start["seen"] - began, 2)
        pictures["1-start"] = walk.picture(start, "1-start")

        student = walk.go(start, flag, "vlr16::StudentScreen")
        walk.enter_student(student)
        pictures["3-student"] = walk.picture(student, "3-student")
        menu = walk.go(student, "nextButton", "vlr16::LabMenuScreen")
        pictures["4-menu"] = walk.picture(menu, "4-menu")
        theory = walk.go(menu, "theoryButton", "vlr16::TheoryScreen")
        pictures["5-theory"] = walk.picture(theory, "5-theory")
        menu = walk.go(theory, "backButton", "vlr16::LabMenuScreen")
        practical = walk.go(menu, "practicalButton", "vlr16::PracticalScreen")
        # Typed with the decimal separator of the browser's regional settings, which the
        # fields read (headless Chromium's are English: a point), as the Linux walk does.
        for field, text in readings(practical):
            walk.click(practical, field)
            walk.type_text(text)
        pictures["6-practical"] = walk.picture(practical, "6-practical")
        # The resistance: Enter in the capacitance field computes it.
        walk.click(practical, "capacitanceEdit")
        walk.press("Enter", 13)
        walk.picture(practical, "6c-practical-computed")
        graph = walk.go(practical, "backButton", "vlr16::GraphScreen")
        pictures["7-graph"] = walk.picture(graph, "7-graph")
        menu = walk.go(graph, "backButton", "vlr16::LabMenuScreen")
        pictures["8-menu-unlocked"] = walk.picture(menu, "8-menu-unlocked")

        preview = walk.go(menu, "reportButton", "vlr16::PreviewWindow")
        figures["report_click_to_preview_s"] = round(preview["seen"] - preview["clicked"], 2)
        walk.picture(preview, "9-report-preview", whole_page=True)

        walk.click(preview, "savePdfButton")
        if not walk.pump(lambda: walk.downloads, timeout=TIMEOUT):
            raise RuntimeError("no PDF was downloaded; console:\n" + "\n".join(walk.console[-5:]))
        pdfs = [f for f in os.listdir(downloads) if f.lower().endswith(".pdf")]
        if not pdfs:
            raise RuntimeError("the download is not a PDF: %s" % os.listdir(downloads))
        pdf = os.path.join(downloads, pdfs[0])
        text = subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"], check=True,
                              capture_output=True, text=True).stdout
        for expected in ("Иванова", "Айгуль", "ЭБ-21"):
            if expected not in text:
                raise RuntimeError(f"the PDF lacks {expected!r}")
        figures["pdf"] = {"name": pdfs[0], "bytes": os.path.getsize(pdf)}

        walk.click(preview, "printButton")
        if not walk.pump(lambda: any(t["url"].startswith("blob:") for t in walk.new_targets),
                         timeout=TIMEOUT):
            raise RuntimeError("the print button opened no viewer; console:\n" +
                               "\n".join(walk.console[-10:]))
        viewer = [t for t in walk.new_targets if t["url"].startswith("blob:")][0]
        figures["print_opened"] = viewer["url"]
        # The viewer's tab closed, the lab's page in front again.
        browser.call("Target.closeTarget", session=False, targetId=viewer["targetId"])
        browser.call("Page.bringToFront")

        figures["bad_data_messages"] = walk_bad_data(browser, site, out)
        figures["tablet"] = walk_tablet(browser, site, out)

        if linux_shots:
            for name, image in pictures.items():
                figures["differing_pixels_percent"][name] = differing_share(
                    image, os.path.join(linux_shots, name + ".png"))
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    with open(os.path.join(out, "figures.json"), "w") as f:
        json.dump(figures, f, ensure_ascii=False, indent=1)
    print(json.dumps(figures, ensure_ascii=False, indent=1))


if __name__ == "__main__":
    main()
