# Reporte de horas quincenal (timesheet) - mantenimiento industrial y comercial, Tijuana, B.C. - Excel
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side
from openpyxl.utils import get_column_letter

OUT = "Horas 1a quincena agosto 2024.xlsx"
DAYS = [datetime.date(2024, 8, d) for d in range(1, 16)]
LET = ["L", "M", "M", "J", "V", "S", "D"]
HEAD = PatternFill("solid", fgColor="D9D9D9")
DOM = PatternFill("solid", fgColor="F2F2F2")
thin = Side(style="thin", color="A6A6A6")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
SITIO = {"OTAY": "Pacific Electronics – Otay", "MESA": "C.C. Mesa Norte", "RIO": "Torre Agua Caliente (oficinas)", "CLIN": "Clínica Otay Médica"}


def base(d):
    return "DESC" if d.weekday() == 6 else (5 if d.weekday() == 5 else 9)


def row(emp, name, site, over=None, fill=None):
    cells = []
    for d in DAYS:
        v = base(d) if fill is None else fill(d)
        if over and d.day in over:
            v = over[d.day]
        cells.append(v)
    return [emp, name, SITIO[site]] + cells


SPLIT = {5: 4.5, 7: 4.5, 9: 4.5}
ROWS = [
    row(1023, "Ulises Ramírez Osuna", "OTAY"),
    row(1031, "Karla Beltrán Félix", "OTAY", {13: "FALTA"}),
    row(1044, "Jonathan Ávila Meza", "OTAY"),
    row(1044, "Jonathan Ávila Meza", "MESA", fill=lambda d: 8 if d.day == 7 else None),
    row(1088, "Felipe Nuño Arce (supervisor)", "OTAY"),
    row(1050, "Ramón Lugo Carrillo", "MESA"),
    row(1052, "Érika Soto Valdez", "MESA", {12: "VAC", 13: "VAC", 14: "VAC", 15: "VAC"}),
    row(1060, "Alan Gastélum Ríos", "MESA", SPLIT),
    row(1060, "Alan Gastélum Ríos", "RIO", fill=lambda d: 4.5 if d.day in SPLIT else None),
    row(1061, "Cristian Peña Lizárraga", "RIO"),
    row(1072, "Brenda Yáñez Corona", "RIO", {9: None}),
    row(1080, "Diana Escobar Medina", "RIO", fill=lambda d: 9 if d.day == 6 else None),
    row(1075, "Omar Cota Ibarra", "CLIN"),
    row(1080, "Diana Escobar Medina", "CLIN", {5: "INC", 6: "INC", 7: "INC", 8: "INC"}),
    row(1090, "Sergio Lara Quintero", "CLIN", {13: "PER"}),
]


def stable(path, when=(2024, 8, 16, 10, 20, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
ws = wb.active
ws.title = "1a Qna Ago"
ws["A1"] = "MANTENIMIENTO INTEGRAL BAJA, S. DE R.L. DE C.V."
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "REPORTE DE HORAS — 1a QUINCENA DE AGOSTO 2024 (del 1 al 15)"
ws["A2"].font = Font(bold=True)
ws.cell(row=4, column=1, value="No. Emp"); ws.cell(row=4, column=2, value="Nombre"); ws.cell(row=4, column=3, value="Sitio")
for i, d in enumerate(DAYS):
    ws.cell(row=4, column=4 + i, value=f"{LET[d.weekday()]} {d.day}")
TOT = 4 + len(DAYS)
ws.cell(row=4, column=TOT, value="Total hrs")
for c in range(1, TOT + 1):
    x = ws.cell(row=4, column=c); x.font = Font(bold=True); x.fill = HEAD; x.border = BOX
    x.alignment = Alignment(horizontal="center")
r = 5
grand = 0
for rw in ROWS:
    tot = 0
    for j, v in enumerate(rw):
        c = ws.cell(row=r, column=1 + j, value=v)
        c.border = BOX
        if j >= 3:
            c.alignment = Alignment(horizontal="center")
            if DAYS[j - 3].weekday() == 6:
                c.fill = DOM
            if isinstance(v, (int, float)):
                tot += v
    ws.cell(row=r, column=TOT, value=tot).border = BOX
    grand += tot
    r += 1
ws.cell(row=r, column=2, value="TOTAL HORAS QUINCENA").font = Font(bold=True)
ws.cell(row=r, column=TOT, value=grand).font = Font(bold=True)
r += 2
for t in ["CLAVES: número = horas trabajadas en el sitio · DESC = descanso · VAC = vacaciones · INC = incapacidad IMSS · PER = permiso · FALTA = falta",
          "Jornada L-V 9 h, sábado 5 h. Los que trabajan en dos sitios llevan una fila por sitio.",
          "Revisó: Lic. Norma Ruelas (nóminas)   Fecha de corte: 15/08/2024"]:
    ws.cell(row=r, column=1, value=t)
    r += 1
ws.column_dimensions["A"].width = 8
ws.column_dimensions["B"].width = 30
ws.column_dimensions["C"].width = 30
for i in range(len(DAYS)):
    ws.column_dimensions[get_column_letter(4 + i)].width = 5.5
ws.column_dimensions[get_column_letter(TOT)].width = 9
ws.freeze_panes = "D5"
wb.properties.creator = "Norma Ruelas"
wb.properties.created = datetime.datetime(2024, 8, 1, 8, 0, 0)
wb.properties.modified = datetime.datetime(2024, 8, 16, 10, 20, 0)
wb.save(OUT)
stable(OUT)
