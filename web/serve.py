#!/usr/bin/python3
"""Serves the browser build's folder on 127.0.0.1 as a real static host
does: gzip for the files that shrink (the game's code, data and page), the
types a browser wants (application/wasm), and plain files otherwise.

usage: serve.py SITE_DIR [PORT]   (PORT 0: any free port, printed)
"""
import functools
import gzip
import http.server
import io
import os
import sys

COMPRESSIBLE = (".js", ".wasm", ".data", ".bin", ".html", ".css", ".txt", ".json", ".webmanifest", ".svg")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".data": "application/octet-stream"}
    packed = {}  # path -> (mtime, size, gzipped bytes)

    def log_message(self, *args):
        pass

    def send_head(self):
        local = self.translate_path(self.path.split("?", 1)[0])
        if os.path.isdir(local):
            local = os.path.join(local, "index.html")
        if not (local.endswith(COMPRESSIBLE) and os.path.isfile(local)
                and "gzip" in self.headers.get("Accept-Encoding", "")):
            return super().send_head()
        st = os.stat(local)
        kept = self.packed.get(local)
        if not kept or kept[:2] != (st.st_mtime, st.st_size):
            with open(local, "rb") as f:
                kept = (st.st_mtime, st.st_size, gzip.compress(f.read(), 9))
            self.packed[local] = kept
        body = kept[2]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(local))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(int(st.st_mtime)))
        self.end_headers()
        return io.BytesIO(body)


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A page that moves on mid-download drops its connection.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    httpd = Server(("127.0.0.1", port), functools.partial(Handler, directory=os.path.abspath(sys.argv[1])))
    print(f"http://127.0.0.1:{httpd.server_address[1]}/", flush=True)
    try:
        httpd.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
