# Janitorial night crew schedule, Los Angeles (bilingual office) - Excel
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Night Crew Schedule wk 12-29-25.xlsx"
HEAD = PatternFill("solid", fgColor="1F4E78")
HOLF = PatternFill("solid", fgColor="FFD966")
SEC = PatternFill("solid", fgColor="DDEBF7")
thin = Side(style="thin", color="A0A0A0")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
DAYS = ["Lun/Mon 12/29", "Mar/Tue 12/30", "Mié/Wed 12/31", "Jue/Thu 1/1\nAÑO NUEVO / NEW YEAR", "Vie/Fri 1/2"]

SECTIONS = [
 ("WPT — Wilshire Palms Tower", [
  ("Hernández, María", "6:00p-2:30a", ["WPT", "WPT", "WPT", "HOL", "WPT"], ""),
  ("López, José", "6:00p-2:30a", ["WPT", "WPT", "WPT", "HOL", "WPT"], ""),
  ("García, Ana", "6:00p-2:30a", ["WPT", "WPT/GTC", "WPT", "HOL", "WPT"], ""),
  ("Martínez, Rosa Elena", "6:00p-2:30a", ["WPT", "WPT", "OFF", "HOL", "WPT"], ""),
  ("Rodríguez, Juan Carlos", "6:00p-2:30a", ["WPT", "WPT", "WPT", "HOL", "OFF"], ""),
  ("Pérez, Guadalupe", "6:00p-2:30a", ["WPT", "WPT", "WPT", "HOL", "WPT"], "Lupe"),
  ("Sánchez, Miguel", "6:00p-2:30a", ["WPT", "WPT", "WPT", "HOL", "WPT"], "Out Mon 12/29 (court / corte)"),
  ("Ramírez, Teresa", "6:00p-2:30a", ["VAC", "VAC", "VAC", "HOL", "VAC"], ""),
 ]),
 ("GTC — Glendale Tech Center", [
  ("Flores, Carmen", "7:00p-3:30a", ["GTC", "GTC", "GTC", "HOL", "GTC"], ""),
  ("Gómez, Luis", "7:00p-3:30a", ["GTC", "GTC", "GTC", "HOL", "GTC"], ""),
  ("Díaz, Patricia", "7:00p-3:30a", ["GTC", "SICK", "GTC", "HOL", "GTC"], ""),
  ("Cruz, Roberto", "7:00p-3:30a", ["GTC", "GTC", None, "HOL", "GTC"], ""),
  ("Morales, Silvia", "7:00p-3:30a", ["GTC", "GTC", "GTC", "HOL", "GTC"], ""),
  ("Reyes, Jorge", "7:00p-3:30a", ["OFF", "GTC", "GTC", "HOL", "GTC"], ""),
 ]),
 ("BMO — Burbank Media Offices", [
  ("Torres, Alicia", "6:30p-3:00a", ["BMO", "BMO", "BMO", "HOL", "BMO"], ""),
  ("Vargas, Óscar", "6:30p-3:00a", ["BMO", "BMO", "BMO", "HOL", "BMO"], ""),
  ("Castillo, Norma", "6:30p-3:00a", ["BMO", "BMO", "BMO", "HOL", "BMO"], ""),
  ("Ortiz, Francisco", "6:30p-3:00a", ["BMO", "BMO", "BMO", "HOL", "BMO"], "Pancho - floor machine / máquina de piso"),
  ("Jiménez, Leticia", "6:30p-3:00a", ["BMO", "OFF", "BMO", "HOL", "BMO"], ""),
  ("Nguyen, Linh", "6:30p-3:00a", ["BMO", "BMO", "BMO", "HOL", None], ""),
 ]),
 ("CMP — Crenshaw Medical Plaza (open on holiday / abierto en feriado)", [
  ("Mendoza, Claudia", "5:00p-1:30a", ["CMP", "CMP", "CMP", "CMP", "OFF"], "Holiday pay x1.5"),
  ("Ruiz, Alberto", "5:00p-1:30a", ["CMP", "CMP", "CMP", "CMP", "CMP"], "Holiday pay x1.5"),
  ("Aguilar, Yesenia", "5:00p-1:30a", ["CMP", "CMP", "CMP", "HOL", "CMP"], ""),
  ("Chávez, Mario", "5:00p-1:30a", ["OFF", "CMP", "CMP", "HOL", "CMP"], ""),
 ]),
 ("SSL — Spring St Lofts (common areas / áreas comunes)", [
  ("Romero, Dolores", "4:00p-12:30a", ["SSL", "SSL", "SSL", "HOL", "SSL"], ""),
  ("Herrera, Efraín", "4:00p-12:30a", ["SSL", "SSL", "SSL", "HOL", "SSL"], ""),
  ("Medina, Sandra", "4:00p-12:30a", ["SSL", "SSL", "SSL", "HOL", "SSL"], ""),
 ]),
 ("PLB — Pasadena Law Building", [
  ("Soto, Marisol", "6:00p-10:00p", ["VAC", "VAC", "VAC", "HOL", "VAC"], "Back / regresa 1/5"),
  ("Kelly (temp - Staffing Plus)", "6:00p-10:00p", ["PLB", "PLB", None, None, None], "agency / agencia"),
  ("OPEN / VACANTE", "6:00p-10:00p", [None, None, "NEED 1", None, "NEED 1"], "call Staffing Plus"),
 ]),
 ("SUPERVISORES", [
  ("Delgado, Rosa", "6:00p-2:30a", ["WPT→GTC", "WPT→BMO", "GTC→BMO", "HOL", "WPT→GTC"], "Sup. WPT / GTC / BMO"),
  ("Estrada, Víctor", "4:00p-12:30a", ["SSL→CMP", "SSL→CMP", "SSL→CMP", "CMP", "SSL→CMP"], "Sup. CMP / SSL / PLB"),
 ]),
]


def stable(path, when=(2025, 12, 26, 15, 0, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
ws = wb.active
ws.title = "Week 12-29"
ws["A1"] = "SOCAL BUILDING SERVICES — NIGHT CREW SCHEDULE / HORARIO TURNO DE NOCHE"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Week of / Semana del 12/29/2025 — 1/2/2026"
ws["A2"].font = Font(bold=True)
hdr = ["Employee / Empleado", "Shift / Turno"] + DAYS + ["Notes / Notas"]
for j, h in enumerate(hdr):
    c = ws.cell(row=4, column=1 + j, value=h)
    c.font = Font(bold=True, color="FFFFFF"); c.fill = HEAD; c.border = BOX
    c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
ws.cell(row=4, column=6).fill = PatternFill("solid", fgColor="BF8F00")
ws.row_dimensions[4].height = 32
r = 5
count = [0] * 5
for title, people in SECTIONS:
    ws.cell(row=r, column=1, value=title).font = Font(bold=True)
    for col in range(1, 9):
        ws.cell(row=r, column=col).fill = SEC
    r += 1
    for name, shift, cells, note in people:
        ws.cell(row=r, column=1, value=name).border = BOX
        ws.cell(row=r, column=2, value=shift).border = BOX
        for j, v in enumerate(cells):
            c = ws.cell(row=r, column=3 + j, value=v)
            c.alignment = Alignment(horizontal="center"); c.border = BOX
            if j == 3:
                c.fill = HOLF
            if v and v not in ("OFF", "VAC", "SICK", "HOL", "NEED 1") and name != "OPEN / VACANTE":
                count[j] += 1
        ws.cell(row=r, column=8, value=note or None).border = BOX
        r += 1
ws.cell(row=r, column=1, value="Total on shift / Total en turno").font = Font(bold=True)
for j in range(5):
    ws.cell(row=r, column=3 + j, value=count[j]).font = Font(bold=True)
    ws.cell(row=r, column=3 + j).alignment = Alignment(horizontal="center")
r += 2
for t in ["KEY / CLAVE:  WPT = Wilshire Palms Tower · GTC = Glendale Tech Center · BMO = Burbank Media Offices · CMP = Crenshaw Medical Plaza · SSL = Spring St Lofts · PLB = Pasadena Law Building",
          "OFF = día libre / day off · VAC = vacaciones / vacation · SICK = enfermo(a) / sick · HOL = feriado / holiday (paid)",
          "Supervisors: A→B = starts at A, then B / empieza en A y luego B",
          "12/31 (NYE): all crews finish 10:00 PM / todos salen a las 10:00 PM",
          "1/1: all buildings CLOSED except CMP / todos los edificios CERRADOS menos CMP",
          "PTO: Luis Gómez Fri 1/2",
          "Printed / impreso 12/26/2025 — Rev. 1"]:
    ws.cell(row=r, column=1, value=t)
    r += 1
ws.column_dimensions["A"].width = 30
ws.column_dimensions["B"].width = 13
for col in "CDEFG":
    ws.column_dimensions[col].width = 14
ws.column_dimensions["H"].width = 34
ws.freeze_panes = "C5"
wb.properties.creator = "Graciela - Payroll"
wb.properties.created = datetime.datetime(2025, 1, 6, 8, 0, 0)
wb.properties.modified = datetime.datetime(2025, 12, 26, 15, 0, 0)
wb.save(OUT)
stable(OUT)
