# Programa de personal por obra - Constructora en Monterrey (Excel)
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Programa personal sem 06 feb-2025.xlsx"
thin = Side(style="thin"); BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
ROJO = PatternFill("solid", fgColor="F4B084")
GRIS = PatternFill("solid", fgColor="D9D9D9")
VERDE = PatternFill("solid", fgColor="C6E0B4")


def stable(path, when=(2025, 1, 31, 17, 45, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
ws = wb.active
ws.title = "Programa"
ws["A1"] = "CONSTRUCTORA REGIOMONTANA DEL NORTE, S.A. DE C.V."
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "PROGRAMA DE PERSONAL POR OBRA — Semana del 3 al 8 de febrero de 2025"
ws["A2"].font = Font(bold=True, size=12)
ws["A3"] = "Elaboró: Lic. Sandra Quiroga   |   Impreso: 31/01/2025"
hdr = ["OBRA", "Lun 03/02", "Mar 04/02", "Mié 05/02", "Jue 06/02", "Vie 07/02", "Sáb 08/02 (medio día)", "NOTAS"]
for i, h in enumerate(hdr, 1):
    c = ws.cell(row=5, column=i, value=h)
    c.font = Font(bold=True); c.fill = VERDE; c.border = BOX
    c.alignment = Alignment(horizontal="center", wrap_text=True)

obras = [
    ("Torre Valle Oriente – losa piso 7",
     ["Chema, Toño, Beto", "igual", "Chema, Toño, Beto, Lalo, Chuy (colado 7:00)", "Chema, Toño, Beto", "Chema, Toño, Beto, Lalo"],
     "Colado losa jueves 7:00 — confirmar bomba con Concretos Monterrey"),
    ("Casa Cumbres Elite Lt 14",
     ["Güero, Memo, Chuy", "Güero, Memo, Chuy", "Güero, Memo + Imper. del Norte (sub)", "Güero, Memo, Chuy", "Güero, Memo, Chuy"],
     "Impermeabilización azotea jueves (subcontrato)"),
    ("Bodega Apodaca – nave 3",
     ["Pancho, Juanca, Ramiro, Lalo", "Pancho, Juanca, Ramiro, Lalo", "FALTA GENTE", "Pancho, Juanca, Ramiro, Lalo", "Pancho, Juanca, Ramiro"],
     "Muros block — cliente pide avance para el 14"),
    ("Remodelación Oxxo Linda Vista",
     ["Héctor, Luis", "Héctor, Luis, Chema", "Pancho, Juanca, Héctor", "Héctor, Luis", "Héctor, Luis"],
     "Trabajo nocturno NO — horario de tienda"),
    ("Plaza Contry – locales 4 y 5", None, "SUSPENDIDA hasta nuevo aviso (licencia municipal)"),
    ("Taller / patio Guadalupe",
     ["Cuco, Nacho", "Cuco", "Cuco, Ramiro, Luis", "Cuco, Nacho", "Cuco, Nacho"],
     "Mantenimiento revolvedora y andamios"),
]
r = 6
first = r
for name, cells, note in obras:
    ws.cell(row=r, column=1, value=name).font = Font(bold=True)
    if cells is None:
        ws.cell(row=r, column=3, value="— SUSPENDIDA —").alignment = Alignment(horizontal="center")
        ws.merge_cells(start_row=r, start_column=3, end_row=r, end_column=7)
        for col in range(3, 8):
            ws.cell(row=r, column=col).fill = GRIS
    else:
        for j, v in enumerate(cells):
            ws.cell(row=r, column=3 + j, value=v).alignment = Alignment(wrap_text=True, vertical="top")
    ws.cell(row=r, column=8, value=note).alignment = Alignment(wrap_text=True)
    for col in range(1, 9):
        ws.cell(row=r, column=col).border = BOX
    ws.row_dimensions[r].height = 32
    r += 1
last = r - 1
ws.cell(row=first, column=2, value="DÍA FESTIVO\nDía de la Constitución\n(no se labora)")
ws.merge_cells(start_row=first, start_column=2, end_row=last, end_column=2)
c = ws.cell(row=first, column=2)
c.fill = ROJO; c.font = Font(bold=True)
c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)

r += 1
ws.cell(row=r, column=1, value="PERMISOS / FALTAS").font = Font(bold=True)
ws.cell(row=r + 1, column=1, value="Nacho – permiso miércoles 5 (trámite IMSS)")
ws.cell(row=r + 2, column=1, value="Lalo – vacaciones viernes 7")
ws.cell(row=r + 4, column=1, value="Camioneta Nissan blanca: Chema (lleva a Torre V.O.)")
ws.cell(row=r + 5, column=1, value="Cualquier cambio avisar a oficina antes de las 6 pm — 81 8340 2211")

ws.column_dimensions["A"].width = 34
ws.column_dimensions["B"].width = 16
for col in "CDEFG":
    ws.column_dimensions[col].width = 24
ws.column_dimensions["H"].width = 40

p = wb.create_sheet("Personal")
personal = [
    ("Nombre", "Le dicen", "Puesto", "Celular"),
    ("José María Cantú Villarreal", "Chema", "Cabo", "81 1234 5501"),
    ("Antonio Salinas Garza", "Toño", "Oficial albañil", "81 1234 5502"),
    ("Alberto Ríos Leal", "Beto", "Oficial albañil", "81 1234 5503"),
    ("Eduardo Martínez Rodríguez", "Lalo", "Oficial fierrero", "81 1234 5504"),
    ("Rodrigo Elizondo Peña", "Güero", "Oficial albañil", "81 1234 5505"),
    ("Guillermo Treviño Cavazos", "Memo", "Ayudante", "81 1234 5506"),
    ("Jesús Hernández Olvera", "Chuy", "Ayudante", "81 1234 5507"),
    ("Francisco Javier Lozano Ibarra", "Pancho", "Oficial albañil", "81 1234 5508"),
    ("Juan Carlos Garza Flores", "Juanca", "Ayudante", "81 1234 5509"),
    ("Ramiro Saucedo Tamez", "Ramiro", "Ayudante", "81 1234 5510"),
    ("Héctor Villarreal Montemayor", "Héctor", "Oficial electricista", "81 1234 5511"),
    ("Luis Ángel Benavides Cruz", "Luis", "Ayudante", "81 1234 5512"),
    ("Refugio Castillo Reyna", "Cuco", "Almacenista", "81 1234 5513"),
    ("Ignacio Zapata Morales", "Nacho", "Chofer / ayudante", "81 1234 5514"),
]
for i, row in enumerate(personal, 1):
    for j, v in enumerate(row, 1):
        p.cell(row=i, column=j, value=v).font = Font(bold=(i == 1))
p.column_dimensions["A"].width = 32
p.column_dimensions["C"].width = 22
p.column_dimensions["D"].width = 16

wb.properties.creator = "Sandra Quiroga"
wb.properties.created = datetime.datetime(2024, 11, 4, 8, 0, 0)
wb.properties.modified = datetime.datetime(2025, 1, 31, 17, 45, 0)
wb.save(OUT)
stable(OUT)
