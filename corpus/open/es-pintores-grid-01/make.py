# Planificación semanal sencilla - Pinturas Segura (Murcia) - Excel
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Semana 15-19 abril.xlsx"
thin = Side(style="thin"); BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
COM, CHA, OFI, COL = ("Comunidad Av. Juan Carlos I, 45", "Chalet El Palmar (Sres. Hernández)", "Oficinas Gran Vía 12, 3ª",
                      "Colegio Monteagudo – pasillos (tarde, 15:30)")
ROWS = [
    ("Antonio Sánchez", [COM, COM, COM, COM, COM], ""),
    ("Juanpe García", [COM, COM, COM, CHA, CHA], "Jueves y viernes ayuda a Ginés"),
    ("Ginés López", [CHA, CHA, CHA, CHA, CHA], "Llevar la pistola airless"),
    ("Fulgen Navarro", [OFI, OFI, OFI, COL, COL], ""),
    ("José Antonio Meseguer", [OFI, OFI, "Oficinas (mañana) / Colegio (tarde)", COL, COL], ""),
]


def stable(path, when=(2024, 4, 12, 13, 0, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
ws = wb.active
ws.title = "Hoja1"
ws["A1"] = "PINTURAS SEGURA — Semana del 15 al 19 de abril de 2024"
ws["A1"].font = Font(bold=True, size=12)
hdr = ["Pintor", "Lunes 15/04", "Martes 16/04", "Miércoles 17/04", "Jueves 18/04", "Viernes 19/04", "Notas"]
for j, h in enumerate(hdr):
    c = ws.cell(row=3, column=1 + j, value=h)
    c.font = Font(bold=True); c.border = BOX
    c.fill = PatternFill("solid", fgColor="E2EFDA")
for i, (n, cells, nota) in enumerate(ROWS):
    for j, v in enumerate([n] + cells + [nota or None]):
        c = ws.cell(row=4 + i, column=1 + j, value=v)
        c.border = BOX; c.alignment = Alignment(wrap_text=True, vertical="top")
ws.column_dimensions["A"].width = 24
for col in "BCDEF":
    ws.column_dimensions[col].width = 28
ws.column_dimensions["G"].width = 30
wb.properties.creator = "Encarna Segura"
wb.properties.created = datetime.datetime(2024, 4, 12, 12, 30, 0)
wb.properties.modified = datetime.datetime(2024, 4, 12, 13, 0, 0)
wb.save(OUT)
stable(OUT)
