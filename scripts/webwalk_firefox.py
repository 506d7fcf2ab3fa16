"""Firefox (Debian's firefox-esr) for scripts/webwalk.py, driven over its own Marionette
protocol, so that nothing is downloaded and nothing but Python's standard library is needed:
Firefox starts with --marionette and a fresh profile whose user.js names the port; each
message on that TCP port is LENGTH:JSON, a command [0, id, name, parameters], its answer
[1, id, error, result].

Firefox draws WebGL only with a display: under Xvfb (scripts/web.sh) Mesa's software renderer
serves it. Headless (webgl=False) it has none, as a browser whose graphics acceleration is
off. Marionette does not pass the console on: the page keeps what it writes there with ?trace
(vlr16Console, packaging/web/index.html), which poll() takes.
"""
import base64
import json
import os
import shutil
import socket
import subprocess
import time

TIMEOUT = 60  # seconds for any one command


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Browser:
    """Firefox and one page."""

    name = "firefox"
    emulates_devices = False
    install_problems = None  # Firefox on a desktop installs no web applications

    def __init__(self, profile, downloads, webgl=True):
        port = free_port()
        self.downloads = downloads = os.path.abspath(downloads)  # Firefox takes no other
        prefs = {
            "marionette.port": port,
            "browser.shell.checkDefaultBrowser": False,
            "browser.startup.homepage_override.mstone": "ignore",
            "browser.startup.page": 0,
            "startup.homepage_welcome_url": "about:blank",
            "datareporting.policy.dataSubmissionEnabled": False,
            "toolkit.telemetry.reportingpolicy.firstRun": False,
            "app.update.disabledForTesting": True,
            "browser.aboutwelcome.enabled": False,
            # Downloads go to the folder without a question.
            "browser.download.folderList": 2,
            "browser.download.dir": downloads,
            "browser.download.useDownloadDir": True,
            "browser.download.always_ask_before_handling_new_types": False,
            "browser.download.start_downloads_in_tmp_dir": False,
            "browser.download.panel.shown": True,
            "browser.helperApps.neverAsk.saveToDisk": "application/pdf",
            # Offline as a student's browser would be: no captive-portal or network probes.
            "network.captive-portal-service.enabled": False,
            "network.connectivity-service.enabled": False,
            # Nothing fetched from elsewhere while the walk runs (Marionette's recommended
            # preferences turn off much else).
            "app.normandy.enabled": False,
            "browser.safebrowsing.malware.enabled": False,
            "browser.safebrowsing.phishing.enabled": False,
            "browser.safebrowsing.downloads.enabled": False,
            "browser.safebrowsing.downloads.remote.enabled": False,
            "browser.safebrowsing.blockedURIs.enabled": False,
            "extensions.update.enabled": False,
            "extensions.getAddons.cache.enabled": False,
            "media.gmp-manager.updateEnabled": False,
            "datareporting.healthreport.uploadEnabled": False,
            "toolkit.telemetry.server": "",
            "browser.region.network.url": "",
            "geo.provider.network.url": "",
            "network.prefetch-next": False,
        }
        with open(os.path.join(profile, "user.js"), "w") as f:
            for key, value in prefs.items():
                f.write(f"user_pref({json.dumps(key)}, {json.dumps(value)});\n")
        firefox = shutil.which("firefox-esr") or shutil.which("firefox")
        # The kiosk's window has no toolbars: the viewport is the screen, as headless
        # Chromium's is its window.
        command = [firefox, "--marionette", "--no-remote", "--profile", profile,
                   "--kiosk" if webgl else "--headless", "about:blank"]
        env = dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1")
        if not webgl:
            env.pop("DISPLAY", None)
            command[-1:-1] = ["--width", "1280", "--height", "1024"]
        self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, env=env)
        deadline = time.monotonic() + TIMEOUT
        while True:
            try:
                self.sock = socket.create_connection(("127.0.0.1", port), timeout=TIMEOUT)
                break
            except OSError:
                if time.monotonic() > deadline or self.process.poll() is not None:
                    raise RuntimeError("Firefox's Marionette did not answer")
                time.sleep(0.2)
        self.buffer = b""
        self._receive()  # the greeting
        self.next_id = 0
        self.call("WebDriver:NewSession",
                  capabilities={"alwaysMatch": {"pageLoadStrategy": "none"}})
        self.page = self.call("WebDriver:GetWindowHandle")
        self.tabs_seen = {self.page}
        self.files_seen = set(os.listdir(downloads))

    def _receive(self):
        while b":" not in self.buffer:
            self.buffer += self._chunk()
        length, rest = self.buffer.split(b":", 1)
        length = int(length)
        while len(rest) < length:
            rest += self._chunk()
        self.buffer = rest[length:]
        return json.loads(rest[:length])

    def _chunk(self):
        chunk = self.sock.recv(1 << 16)
        if not chunk:
            raise RuntimeError("Firefox closed Marionette's connection")
        return chunk

    def call(self, command, **params):
        self.next_id += 1
        data = json.dumps([0, self.next_id, command, params]).encode()
        self.sock.sendall(str(len(data)).encode() + b":" + data)
        while True:
            kind, ident, error, result = self._receive()
            if kind == 1 and ident == self.next_id:
                break
        if error:
            raise RuntimeError(f"{command}: {error}")
        if isinstance(result, dict) and set(result) == {"value"}:
            return result["value"]
        return result

    def navigate(self, url):
        self.call("WebDriver:Navigate", url=url)

    def evaluate(self, expression):
        """The expression's value, a promise's once it settles."""
        return self.call("WebDriver:ExecuteScript", script=f"return ({expression});", args=[])

    def screenshot(self):
        """The viewport as PNG bytes."""
        return base64.b64decode(self.call("WebDriver:TakeScreenshot", full=False))

    def _actions(self, source):
        self.call("WebDriver:PerformActions", actions=[source])
        self.call("WebDriver:ReleaseActions")

    def click(self, x, y):
        self._actions({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                       "actions": [{"type": "pointerMove", "x": round(x), "y": round(y),
                                    "origin": "viewport", "duration": 0},
                                   {"type": "pointerDown", "button": 0},
                                   {"type": "pointerUp", "button": 0}]})

    def type_text(self, text):
        steps = []
        for ch in text:
            steps += [{"type": "keyDown", "value": ch}, {"type": "keyUp", "value": ch}]
        self._actions({"type": "key", "id": "keyboard", "actions": steps})

    KEYS = {"Enter": "\ue007", "Escape": "\ue00c", "Tab": "\ue004"}

    def press(self, key, code):
        value = self.KEYS[key]
        self._actions({"type": "key", "id": "keyboard",
                       "actions": [{"type": "keyDown", "value": value},
                                   {"type": "keyUp", "value": value}]})

    def poll(self, timeout):
        """As Chromium's: the page's console lines, new tabs, finished downloads."""
        time.sleep(min(timeout, 0.05))
        events = []
        try:
            lines = self.evaluate("window.vlr16Console ? window.vlr16Console.splice(0) : []")
        except RuntimeError:
            lines = []  # between two pages
        events += [("console", line) for line in lines or []]
        for handle in self.call("WebDriver:GetWindowHandles"):
            if handle not in self.tabs_seen:
                self.tabs_seen.add(handle)
                self.call("WebDriver:SwitchToWindow", handle=handle, focus=False)
                deadline = time.monotonic() + 10
                url = self.call("WebDriver:GetCurrentURL")
                while url in ("", "about:blank") and time.monotonic() < deadline:
                    time.sleep(0.1)
                    url = self.call("WebDriver:GetCurrentURL")
                self.call("WebDriver:SwitchToWindow", handle=self.page, focus=True)
                events.append(("tab", url, handle))
        for name in os.listdir(self.downloads):
            if name not in self.files_seen and not name.endswith(".part") and \
                    os.path.getsize(os.path.join(self.downloads, name)) > 0 and \
                    not os.path.exists(os.path.join(self.downloads, name + ".part")):
                self.files_seen.add(name)
                events.append(("download", name))
        return events

    def close_tab(self, ident):
        self.call("WebDriver:SwitchToWindow", handle=ident, focus=True)
        self.call("WebDriver:CloseWindow")
        self.call("WebDriver:SwitchToWindow", handle=self.page, focus=True)

    def close(self):
        try:
            self.call("Marionette:Quit")
        except Exception:
            pass
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            self.process.kill()
