# Austin roofing company - job board, Spanish-speaking office, saved as Excel 97-2003 (.xls)
import os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "HORARIO semana 1 julio.xls"
RED = PatternFill("solid", fgColor="FF9999")
GREY = PatternFill("solid", fgColor="D0CECE")
HEAD = PatternFill("solid", fgColor="FFE699")
thin = Side(style="thin"); BOX = Border(left=thin, right=thin, top=thin, bottom=thin)

JOBS = [
    ("Henderson – 1804 Enfield Rd (tear-off + shingle)", ["Rigo, Poncho, Cheo, Jairo", "Rigo, Poncho, Cheo, Jairo", "Rigo, Poncho, Jairo", "Rigo, Cheo (limpieza / cleanup)\nHill Country Gutters (sub)"]),
    ("Cedar Park HOA – bldg C (reroof)", ["Manny, Wilmer, Edgar, Lencho", "Manny, Wilmer, Edgar, Lencho, Jairo", "Manny, Wilmer, Edgar, Lencho", "Manny, Wilmer, Edgar, Poncho"]),
    ("Round Rock Dental – flat roof TPO", ["Toby, Kike", "same", "Toby, Kike, Cheo", "Toby, Kike"]),
    ("Mueller – 4611 Berkman Dr (leak repair)", [None, "Dave 1pm", "NEED 1 (leak came back)", "Dave 8am"]),
    ("Bee Cave – metal roof (Ortiz)", "HOLD"),
    ("Yard / bodega", ["Dave", "Dave (AM)", "Dave", None]),
]
tmp = tempfile.mkdtemp(prefix="roof-")
wb = Workbook()
ws = wb.active
ws.title = "Horario"
ws["A1"] = "HILL COUNTRY ROOFING — HORARIO / SCHEDULE"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "semana del 1 de julio"
ws["A2"].font = Font(bold=True)
hdr = ["TRABAJO / JOB", "Lun 7/1", "Mar 7/2", "Mié 7/3", "Jue 7/4", "Vie 7/5"]
for j, h in enumerate(hdr):
    c = ws.cell(row=4, column=1 + j, value=h)
    c.font = Font(bold=True); c.fill = HEAD; c.border = BOX
    c.alignment = Alignment(horizontal="center")
r = 5
for name, cells in JOBS:
    ws.cell(row=r, column=1, value=name).font = Font(bold=True)
    if cells == "HOLD":
        c = ws.cell(row=r, column=2, value="ON HOLD – esperando paneles / waiting on panels")
        ws.merge_cells(start_row=r, start_column=2, end_row=r, end_column=4)
        c.fill = GREY; c.alignment = Alignment(horizontal="center")
        c = ws.cell(row=r, column=6, value="ON HOLD")
        c.fill = GREY; c.alignment = Alignment(horizontal="center")
    else:
        for j, v in enumerate([cells[0], cells[1], cells[2], None, cells[3]]):
            c = ws.cell(row=r, column=2 + j, value=v)
            c.alignment = Alignment(wrap_text=True, vertical="top")
    for col in range(1, 7):
        ws.cell(row=r, column=col).border = BOX
    ws.row_dimensions[r].height = 34
    r += 1
c = ws.cell(row=5, column=5, value="4 DE JULIO\nNO SE TRABAJA\n🇺🇸")
ws.merge_cells(start_row=5, start_column=5, end_row=r - 1, end_column=5)
c.fill = RED; c.font = Font(bold=True)
c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
r += 1
for t in ["VACACIONES / TIME OFF:  Kike 7/3 – 7/5",
          "CALOR / HEAT: empezar 6:00 AM, bajar del techo a las 2 PM. Agua y hielo en todas las trocas.",
          "Dumpster Henderson: recoger miércoles (Texas Disposal)",
          "Impreso 6/28 — cualquier cambio llamar a Yesenia (512) 555-0188"]:
    ws.cell(row=r, column=1, value=t)
    r += 1
ws.column_dimensions["A"].width = 44
for col in "BCDEF":
    ws.column_dimensions[col].width = 26
src = os.path.join(tmp, "HORARIO semana 1 julio.xlsx")
wb.save(src)
prof = f"file:///tmp/lo-usx-roofers-board-01-{os.getpid()}"
subprocess.run(["libreoffice", f"-env:UserInstallation={prof}", "--headless", "--convert-to", "xls",
                "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, OUT), OUT)
shutil.rmtree(tmp, ignore_errors=True)
shutil.rmtree(prof[len("file://"):], ignore_errors=True)
