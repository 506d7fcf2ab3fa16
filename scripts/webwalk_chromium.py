"""Headless Chromium for scripts/webwalk.py, driven through its DevTools protocol over a pipe
(--remote-debugging-pipe), so that nothing but Python's standard library is needed.

The walk's browser: navigate, evaluate, screenshot, click, type, press, poll (the console's
lines, new tabs, finished downloads). call() gives the protocol itself, for what only Chromium
does (a tablet's metrics and touch, scripts/webwalk.py: walk_tablet).
"""
import base64
import json
import os
import queue
import shutil
import subprocess
import threading
import time

TIMEOUT = 60  # seconds for any one command


class Browser:
    """Headless Chromium and one page."""

    name = "chromium"
    emulates_devices = True

    def __init__(self, profile, downloads, webgl=True):
        commands_r, commands_w = os.pipe()  # we write, Chromium reads on its fd 3
        events_r, events_w = os.pipe()  # Chromium writes on its fd 4
        chromium = shutil.which("chromium") or shutil.which("chromium-browser")
        # Without WebGL as where a student's browser has graphics acceleration turned off.
        graphics = ["--enable-unsafe-swiftshader"] if webgl else ["--disable-3d-apis"]
        # The shell gives Chromium the two pipes as the descriptors it reads and writes (bash:
        # a second browser's pipes may lie above 9, which dash cannot name).
        self.process = subprocess.Popen(
            ["/bin/bash", "-c", f'exec "$0" "$@" 3<&{commands_r} 4>&{events_w}', chromium,
             "--headless=new", "--no-sandbox", *graphics,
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
        self.open_page(downloads)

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

    def open_page(self, downloads):
        targets = self.call("Target.getTargets", session=False)["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.page = page["targetId"]
        self.session = self.call("Target.attachToTarget", session=False,
                                 targetId=page["targetId"], flatten=True)["sessionId"]
        self.call("Target.setDiscoverTargets", session=False, discover=True)
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Browser.setDownloadBehavior", session=False, behavior="allow",
                  downloadPath=downloads, eventsEnabled=True)

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def evaluate(self, expression):
        """The expression's value, a promise's once it settles."""
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def screenshot(self):
        """The viewport as PNG bytes, in the device's pixels."""
        return base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])

    def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y,
                      button="none" if kind == "mouseMoved" else "left",
                      clickCount=0 if kind == "mouseMoved" else 1)

    def type_text(self, text):
        for ch in text:
            self.call("Input.dispatchKeyEvent", type="keyDown", text=ch, key=ch,
                      unmodifiedText=ch)
            self.call("Input.dispatchKeyEvent", type="keyUp", key=ch)

    def press(self, key, code):
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=key, code=key,
                      windowsVirtualKeyCode=code, nativeVirtualKeyCode=code)

    def poll(self, timeout):
        """What the browser told within the time: ("console", text), ("tab", url, id) for a
        tab opened or changed, ("download", name) for a finished download."""
        try:
            event = self.events.get(timeout=timeout)
        except queue.Empty:
            return []
        method = event.get("method")
        params = event.get("params", {})
        if method == "Runtime.consoleAPICalled":
            return [("console",
                     " ".join(str(a.get("value", "")) for a in params.get("args", [])))]
        if method in ("Target.targetCreated", "Target.targetInfoChanged"):
            info = params["targetInfo"]
            if info["targetId"] != self.page:
                return [("tab", info["url"], info["targetId"])]
        if method == "Browser.downloadProgress" and params.get("state") == "completed":
            return [("download", params.get("guid", ""))]
        return []

    def install_problems(self):
        """What keeps the page from being installed as an application (its manifest's errors
        and Chromium's installability checks): none for an installable page."""
        manifest = self.call("Page.getAppManifest")
        return ([e.get("message", str(e)) for e in manifest.get("errors", [])] +
                [e.get("errorId", str(e)) for e in
                 self.call("Page.getInstallabilityErrors")["installabilityErrors"]])

    def close_tab(self, ident):
        """Closes another tab, the lab's page in front again."""
        self.call("Target.closeTarget", session=False, targetId=ident)
        self.call("Page.bringToFront")

    def close(self):
        try:
            self.call("Browser.close", session=False)
        except Exception:
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
