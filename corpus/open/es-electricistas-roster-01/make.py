# Cuadrante quincenal de turnos con códigos - mantenimiento eléctrico industrial (Pamplona) - Excel
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side
from openpyxl.utils import get_column_letter

OUT = "Cuadrante 6-19 julio 2026.xlsx"
DAYS = [datetime.date(2026, 7, 6) + datetime.timedelta(i) for i in range(14)]
LET = ["L", "M", "X", "J", "V", "S", "D"]
ROJO = PatternFill("solid", fgColor="FF0000")
FIN = PatternFill("solid", fgColor="EDEDED")
CODEFILL = {"V": PatternFill("solid", fgColor="FFFF99"), "G": PatternFill("solid", fgColor="CCE5FF"),
            "F": PatternFill("solid", fgColor="FFC7CE")}
thin = Side(style="thin", color="808080")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)


def semana(base, i):
    d = DAYS[i]
    return None if d.weekday() >= 5 else base


P = [
    ("GOÑI ECHEVERRÍA, Iñigo", "A-M", {1: "F", 5: "G", 6: "G"}),
    ("ARBIZU LASA, Mikel", "A-T", {1: "F", 7: "V", 8: "V", 9: "V", 10: "V", 11: "V"}),
    ("ZABALZA IRIARTE, Javier", "A-N", {1: "F", 12: "G", 13: "G"}),
    ("EZCURRA AYERDI, Unai", "B-M", {}),
    ("SOLA LARREA, Fermín", "B-T", {4: None}),
    ("URDÁNIZ JAURRIETA, Asier", "C", {}),
    ("MARTINICORENA BUENO, Koldo", "B-M", {1: "F", 7: "A-T", 8: "A-T", 9: "B-M/A-T", 10: "A-T", 11: "A-T"}),
    ("ELIZALDE OROZ, Ainhoa", "OF", {1: "F"}),
]


def stable(path, when=(2026, 7, 3, 12, 0, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
ws = wb.active
ws.title = "Cuadrante"
ws["A1"] = "ELECTRICIDAD INDUSTRIAL ARGA, S.L. — CUADRANTE QUINCENAL 6 – 19 JULIO 2026"
ws["A1"].font = Font(bold=True, size=13)
for i, d in enumerate(DAYS):
    a = ws.cell(row=3, column=2 + i, value=LET[d.weekday()])
    b = ws.cell(row=4, column=2 + i, value=d.day)
    for c in (a, b):
        c.font = Font(bold=True); c.alignment = Alignment(horizontal="center")
        if d.weekday() >= 5:
            c.fill = FIN
    if d.day == 7:
        b.fill = ROJO; b.font = Font(bold=True, color="FFFFFF")
    ws.column_dimensions[get_column_letter(2 + i)].width = 8
ws.cell(row=4, column=1, value="Trabajador").font = Font(bold=True)
r = 5
count = [0] * 14
for name, base, over in P:
    ws.cell(row=r, column=1, value=name).border = BOX
    for i in range(14):
        d = DAYS[i]
        v = over[i] if i in over else (None if d.weekday() >= 5 else base)
        if d.weekday() >= 5 and i not in over:
            v = "L"
        c = ws.cell(row=r, column=2 + i, value=v)
        c.alignment = Alignment(horizontal="center"); c.border = BOX
        if v in CODEFILL:
            c.fill = CODEFILL[v]
        elif d.weekday() >= 5:
            c.fill = FIN
        if v and v not in ("L", "V", "G", "F"):
            count[i] += 1
    r += 1
ws.cell(row=r, column=1, value="Nº en turno").font = Font(bold=True)
for i in range(14):
    ws.cell(row=r, column=2 + i, value=count[i]).alignment = Alignment(horizontal="center")
r += 2
leg = ["CLAVES:",
       "A-M Landaben Componentes mañana (6-14) · A-T Landaben tarde (14-22) · A-N Landaben noche (22-6, entra el día marcado)",
       "B-M Papelera del Arga mañana (7-15) · B-T Papelera tarde (15-23)",
       "C = CC Plaza Mendillorri (8-13 y 16-19) · OF = oficina técnica",
       "G = guardia localizable fin de semana · L = libre · V = vacaciones · F = festivo local (San Fermín, 7 de julio: Landaben cierra; la Papelera y el CC abren)",
       "El 7 en rojo. Koldo cubre las vacaciones de Mikel del 13 al 17."]
for t in leg:
    ws.cell(row=r, column=1, value=t).font = Font(bold=(t == "CLAVES:"))
    r += 1
ws.column_dimensions["A"].width = 32
ws.freeze_panes = "B5"
wb.properties.creator = "Maite Ilundáin"
wb.properties.created = datetime.datetime(2026, 6, 29, 9, 0, 0)
wb.properties.modified = datetime.datetime(2026, 7, 3, 12, 0, 0)
wb.save(OUT)
stable(OUT)
