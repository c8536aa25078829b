# Calendario de Navidad (15 dic 2025 - 9 ene 2026) - Construcciones Lucentum (Alicante) - Excel con fechas reales
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Calendario Navidad 2025-26.xlsx"
ROJO = PatternFill("solid", fgColor="F4B084")
CAB = PatternFill("solid", fgColor="D6DCE4")
thin = Side(style="thin", color="808080")
START = datetime.date(2025, 12, 15)
SJ = "SJ: Paco, Vicente, Juanjo, Rafa"
NE = "NE: Iván, Manolo, Jorge"
CIERRE = {datetime.date(2025, 12, 24): ["NO LABORABLE", "(convenio)"], datetime.date(2025, 12, 25): ["NAVIDAD"],
          datetime.date(2025, 12, 31): ["NO LABORABLE", "(convenio)"], datetime.date(2026, 1, 1): ["AÑO NUEVO"],
          datetime.date(2026, 1, 6): ["REYES"]}


def box(d):
    if d in CIERRE:
        return CIERRE[d]
    if d <= datetime.date(2025, 12, 19):
        return [SJ, "RMN: Toni, José Manuel", NE, "ALM: Pedro, Sergio"]
    if d in (datetime.date(2025, 12, 22), datetime.date(2025, 12, 23)):
        return ["SJ: Paco, Vicente", "CB: Juanjo, Rafa, Pedro, Sergio", "RMN: Toni, José Manuel", NE]
    if d == datetime.date(2025, 12, 26):
        return ["SJ: Paco, Vicente", "CB: Juanjo, Rafa, Pedro, Sergio", "RMN: Toni", NE]
    if d == datetime.date(2025, 12, 29):
        return ["SJ: Paco, Vicente", "CB: Juanjo, Rafa, Pedro, Sergio, Toni, José Manuel", NE, "RMN: cerrado por el cliente hasta el 7"]
    if d == datetime.date(2025, 12, 30):
        return ["SJ: Paco, Vicente, Toni", "CB: Juanjo, Rafa, Pedro, Sergio, Toni", NE, "RMN: cerrado por el cliente hasta el 7"]
    if d == datetime.date(2026, 1, 2):
        return ["SJ: Paco", "CB: Juanjo, Rafa, Pedro, Sergio, Toni", "NE: Iván, Jorge", "Manolo: médico", "ALM inventario: ¿quién?"]
    if d == datetime.date(2026, 1, 5):
        return [SJ, "CB: Pedro, Sergio, Toni, José Manuel", NE]
    return [SJ, "CB: Pedro, Sergio", "RMN: Toni, José Manuel", NE]


def stable(path, when=(2025, 12, 12, 13, 30, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
ws = wb.active
ws.title = "Dic-Ene"
ws["A1"] = "CONSTRUCCIONES LUCENTUM, S.L. — Calendario de obras DICIEMBRE 2025 / ENERO 2026"
ws["A1"].font = Font(bold=True, size=14)
key = ["SJ = San Juan Playa, 12 adosados · RMN = Reforma local Rambla Méndez Núñez 40 · NE = Nave Elche Parque Empresarial",
       "CB = Colegio Benalúa, ampliación (aprovechar vacaciones escolares) · ALM = Almacén Agua Amarga",
       "Vacaciones: José Manuel del 26/12 al 02/01"]
for i, t in enumerate(key):
    ws.cell(row=2 + i, column=1, value=t)
for j, n in enumerate(["LUNES", "MARTES", "MIÉRCOLES", "JUEVES", "VIERNES"]):
    c = ws.cell(row=6, column=1 + j, value=n)
    c.font = Font(bold=True); c.fill = CAB; c.alignment = Alignment(horizontal="center")
    ws.column_dimensions["ABCDE"[j]].width = 36
LINES = 5
r = 7
d = START
for wk in range(4):
    for j in range(5):
        day = d + datetime.timedelta(days=j)
        top = ws.cell(row=r, column=1 + j, value=datetime.datetime(day.year, day.month, day.day))
        top.number_format = "d-mmm"
        top.font = Font(bold=True); top.alignment = Alignment(horizontal="left")
        lines = box(day)
        for k in range(LINES):
            c = ws.cell(row=r + 1 + k, column=1 + j, value=lines[k] if k < len(lines) else None)
        for k in range(LINES + 1):
            c = ws.cell(row=r + k, column=1 + j)
            if day in CIERRE:
                c.fill = ROJO
            c.border = Border(left=thin, right=thin, top=thin if k == 0 else None, bottom=thin if k == LINES else None)
    d += datetime.timedelta(days=7)
    r += LINES + 1
r += 1
for t in ["Personal: Francisco Berenguer (Paco), Vicente Pastor, Juan José Sempere (Juanjo), Rafael Maciá (Rafa), Antonio Guijarro (Toni),",
          "José Manuel Ruiz, Iván Marcos, Manuel Lledó (Manolo), Jorge Amorós, Pedro Javaloyes, Sergio Cutillas.",
          "Revisado el 12/12/2025"]:
    ws.cell(row=r, column=1, value=t)
    r += 1
wb.properties.creator = "Maite - oficina técnica"
wb.properties.created = datetime.datetime(2025, 12, 1, 9, 0, 0)
wb.properties.modified = datetime.datetime(2025, 12, 12, 13, 30, 0)
wb.save(OUT)
stable(OUT)
