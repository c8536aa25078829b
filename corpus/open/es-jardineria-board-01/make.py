# Planning setmanal per client - Jardineria Vallès (Sabadell) - LibreOffice Calc (.ods), capçaleres en català
import os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Planning setmana 26.ods"
FEST = PatternFill("solid", fgColor="FFD966")
HEAD = PatternFill("solid", fgColor="A9D08E")
thin = Side(style="thin", color="808080")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
ROWS = [
    ("Comunitat Can Feu (zones verdes)", ["Jordi, Marc", "ídem", "Jordi", "Jordi, Marc"]),
    ("Escola Sant Nicolau", ["Núria, Pol", "ídem", "Núria, Pol, Marc", "Núria"]),
    ("Ajuntament – rotondes Gran Via", ["Àlex, Arnau, Laia", "Àlex, Arnau", "Àlex, Arnau, Laia", "Àlex, Arnau"]),
    ("Xalet Sra. Bosch (Sant Quirze)", ["Òscar", "Òscar, Laia (matí)", None, "Òscar"]),
    ("Hotel Verdaguer – jardí", [None, "Laia (tarda)", "Òscar, Marc", "PENDENT (reg automàtic) – qui?"]),
    ("Magatzem / viver", [None, None, None, "Pol"]),
]
wb = Workbook()
ws = wb.active
ws.title = "Setmana 26"
ws["A1"] = "JARDINERIA VALLÈS, S.L. — Planning setmana 26 (24-28 juny 2024)"
ws["A1"].font = Font(bold=True, size=13)
hdr = ["Client / Cliente", "Dilluns 24", "Dimarts 25", "Dimecres 26", "Dijous 27", "Divendres 28"]
for j, h in enumerate(hdr):
    c = ws.cell(row=3, column=1 + j, value=h)
    c.font = Font(bold=True); c.fill = HEAD; c.border = BOX
    c.alignment = Alignment(horizontal="center")
r = 4
for cli, cells in ROWS:
    ws.cell(row=r, column=1, value=cli).font = Font(bold=True)
    ws.cell(row=r, column=1).border = BOX
    for j, v in enumerate(cells):
        c = ws.cell(row=r, column=3 + j, value=v)
        c.border = BOX; c.alignment = Alignment(wrap_text=True)
    r += 1
c = ws.cell(row=4, column=2, value="SANT JOAN\nfestiu / festivo")
ws.merge_cells(start_row=4, start_column=2, end_row=r - 1, end_column=2)
c.fill = FEST; c.font = Font(bold=True)
c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
r += 1
for t in ["NOTES:",
          "Pol – vacances divendres 28 / vacaciones viernes 28",
          "Calor: començar a les 7:00 i plegar a les 14:00 / empezar a las 7 y acabar a las 14",
          "ídem = igual que el dia anterior",
          "Camió gran: dimarts i dimecres a les rotondes (Àlex)"]:
    ws.cell(row=r, column=1, value=t).font = Font(bold=(t == "NOTES:"))
    r += 1
ws.column_dimensions["A"].width = 34
ws.column_dimensions["B"].width = 14
for col in "CDEF":
    ws.column_dimensions[col].width = 24
tmp = tempfile.mkdtemp(prefix="valles-")
src = os.path.join(tmp, "Planning setmana 26.xlsx")
wb.save(src)
prof = f"file:///tmp/lo-es-jardineria-board-01-{os.getpid()}"
subprocess.run(["libreoffice", f"-env:UserInstallation={prof}", "--headless", "--convert-to", "ods",
                "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, OUT), OUT)
shutil.rmtree(tmp, ignore_errors=True)
shutil.rmtree(prof[len("file://"):], ignore_errors=True)
