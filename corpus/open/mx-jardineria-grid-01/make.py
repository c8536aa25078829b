# Rol semanal de jardineros - Mérida, Yucatán - Excel con fila de día de la semana arriba de la fila de fechas
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "rol jardineros 18-23 nov.xlsx"
VERDE = PatternFill("solid", fgColor="A9D08E")
FEST = PatternFill("solid", fgColor="FFE699")
thin = Side(style="thin", color="808080")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
MON, HAC, COL, CAM, VIV = ("Fracc. Montebello – áreas verdes", "Hacienda Xcanatún (eventos)", "Colegio Peninsular",
                           "Casa Sra. Cámara (Col. México)", "Vivero Cholul")
F = "FESTIVO"
ROWS = [
    ("Wilbert Chi", [F, MON, MON, MON, MON, MON]),
    ("Russell Canché", [F, MON, MON, COL, COL, "descanso"]),
    ("Manuel Ek", ["Hacienda Xcanatún (boda, montaje 7am)", HAC, HAC, HAC, HAC, HAC]),
    ("Jorge Pool", [F, COL, COL, COL, COL, "descanso"]),
    ("Gaspar Tun", [F, CAM, CAM, VIV, None, VIV]),
    ("Freddy Cauich", [F, VIV, VIV, "Vivero Cholul / Casa Sra. Cámara", VIV, VIV]),
]


def stable(path, when=(2024, 11, 15, 17, 0, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
ws = wb.active
ws.title = "Rol"
ws["A1"] = "JARDINES DEL MAYAB — ROL SEMANAL"
ws["A1"].font = Font(bold=True, size=14)
days = [datetime.date(2024, 11, 18) + datetime.timedelta(i) for i in range(6)]
names = ["LUNES", "MARTES", "MIÉRCOLES", "JUEVES", "VIERNES", "SÁBADO"]
ws.cell(row=3, column=1, value="JARDINERO").font = Font(bold=True)
ws.merge_cells("A3:A4")
for j, (n, d) in enumerate(zip(names, days)):
    a = ws.cell(row=3, column=2 + j, value=n)
    b = ws.cell(row=4, column=2 + j, value=datetime.datetime(d.year, d.month, d.day))
    b.number_format = "dd/mm/yyyy"
    for c in (a, b):
        c.font = Font(bold=True); c.alignment = Alignment(horizontal="center")
        c.fill = FEST if j == 0 else VERDE; c.border = BOX
r = 5
for name, cells in ROWS:
    ws.cell(row=r, column=1, value=name).border = BOX
    for j, v in enumerate(cells):
        c = ws.cell(row=r, column=2 + j, value=v)
        c.border = BOX; c.alignment = Alignment(wrap_text=True)
        if j == 0:
            c.fill = FEST
    r += 1
r += 1
for t in ["Lunes 18: día festivo (Revolución Mexicana). Manuel trabaja en la Hacienda por la boda del domingo, se le paga doble.",
          "Sábado medio día.",
          "Camioneta Nissan: Wilbert. Motosierra nueva en el vivero."]:
    ws.cell(row=r, column=1, value=t)
    r += 1
ws.column_dimensions["A"].width = 18
for col in "BCDEFG":
    ws.column_dimensions[col].width = 26
wb.properties.creator = "Karla Canto"
wb.properties.created = datetime.datetime(2024, 11, 15, 16, 0, 0)
wb.properties.modified = datetime.datetime(2024, 11, 15, 17, 0, 0)
wb.save(OUT)
stable(OUT)
