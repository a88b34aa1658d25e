"""Runs a classic server page as a server would, with the stand-ins of stand_ins.vbs for its objects.

The page's code is taken as it stands: text outside <% %> is written to the response, <%= %> writes a value.
"""
import os
import re
import subprocess
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(os.path.dirname(here))


def quoted(text):
    return '"' + text.replace('"', '""').replace("\r", "").replace("\n", "") + '"'


def translate(page, query, form, script_name):
    page = re.sub(r"<%@.*?%>\s*", "", page, count=1, flags=re.S)
    body, explicit = [], False

    def literal(text):
        lines = text.split("\n")
        for i, line in enumerate(lines):
            line = line.rstrip("\r")
            end = " & vbCrLf" if i < len(lines) - 1 else ""
            if line or end:
                body.append("Response.Write " + quoted(line) + end)

    position = 0
    for match in re.finditer(r"<%(=?)(.*?)%>", page, flags=re.S):
        literal(page[position:match.start()])
        code = match.group(2)
        if match.group(1):
            body.append("Response.Write(" + code.strip() + ")")
        else:
            code, found = re.subn(r"^\s*Option\s+Explicit\s*$", "", code, flags=re.M | re.I)
            explicit = explicit or found > 0
            body.append(code)
        position = match.end()
    literal(page[position:])
    prologue = [
        "Option Explicit" if explicit else "",
        "Dim Request, Response, Session, Server",
        "Set Request = New StandInRequest",
        "Request.SetServerVariable \"SCRIPT_NAME\", " + quoted(script_name),
        "Request.SetQuery " + quoted(query),
        "Request.SetForm " + quoted(form),
        "Set Response = New StandInResponse",
        "Set Session = New StandInSession",
        "Set Server = New StandInServer",
    ]
    return "\n".join(prologue + body + ["ReportResponse Response", ""])


def run(runner, page_path, query="", form="", script_name="/viewer_page.asp"):
    """What the page puts into its response: (log, bytes written, text written)."""
    with open(page_path, encoding="utf-8") as file:
        script = translate(file.read(), query, form, script_name)
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "page.vbs")
        with open(path, "w", encoding="utf-8") as file:
            file.write(script)
        done = subprocess.run([os.path.join(root, "tools", "wine"), os.path.abspath(runner), "--include",
                               os.path.join(here, "stand_ins.vbs"), path],
                              capture_output=True, text=True, cwd=folder)
    out = done.stdout.replace("\r\n", "\n")
    if done.returncode != 0 or "\nTEXT\n" not in out:
        raise RuntimeError("the page failed: " + out + done.stderr[-2000:])
    head, text = out.split("\nTEXT\n", 1)
    log, data = "", bytearray()
    for line in head.split("\n"):
        if line.startswith("LOG "):
            log = line[4:]
        elif line.startswith("HEX "):
            data += bytes.fromhex(line[4:])
    return log, bytes(data), text[:-1] if text.endswith("\n") else text


def url_escaped(text):
    """As a browser escapes a form's values."""
    safe = b"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~"
    return "".join(chr(b) if b in safe else "%%%02X" % b for b in text.encode())
