# Denver builder - job board with days down and jobs across (bilingual), LibreOffice Calc (.ods)
import os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Board 1-11-27.ods"
SNOW = PatternFill("solid", fgColor="DDEBF7")
HEAD = PatternFill("solid", fgColor="FCE4D6")
thin = Side(style="thin", color="808080")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
JOBS = ["Stapleton Townhomes – Bldg 4 (framing)", "Wash Park Remodel (Keller) – 1108 S Gaylord St", "Highlands ADU – 3344 W 38th Ave",
        "Littleton Church Addition", "SHOP / TALLER"]
DAYS = [
    ("Lunes / Mon 1-11", ["Nacho, Rubén, Wicho, Güero, Tony P., Edwin", "Dave, Marco, Luis", "Pancho, Chente, Omar", "Beto, Raúl, Jimmy", "Don Memo"]),
    ("Martes / Tue 1-12", ["same / igual", "Dave, Marco, Luis\nMile High Electric (sub)", "Pancho, Chente", "Beto, Raúl, Jimmy, Omar", "Don Memo (forklift class 1pm)"]),
    ("Miércoles / Wed 1-13", "SNOW DAY / NEVADA — no work, stay home / no se trabaja, quédense en casa"),
    ("Jueves / Thu 1-14", ["Nacho, Rubén, Wicho, Tony P., Edwin", "Dave, Marco, Luis", "Front Range Drywall (sub)\nPancho, Chente", "Beto, Raúl, Jimmy, Chente", "Don Memo, Omar"]),
    ("Viernes / Fri 1-15", ["Nacho, Rubén, Wicho, Güero, Tony P., Beto, Raúl, Jimmy", "Dave (AM), Marco, Luis", "Pancho, Chente, Dave (PM walk-thru)\nFront Range Drywall (sub)", "TBD — framing inspection 10am (city)", "Don Memo, Omar"]),
]
wb = Workbook()
ws = wb.active
ws.title = "Board"
ws["A1"] = "PEAK VIEW BUILDERS — JOB BOARD / PIZARRA DE TRABAJOS"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Week of / Semana del 1/11/27"
for j, h in enumerate(["Día / Day"] + JOBS):
    c = ws.cell(row=4, column=1 + j, value=h)
    c.font = Font(bold=True); c.fill = HEAD; c.border = BOX
    c.alignment = Alignment(wrap_text=True, horizontal="center", vertical="center")
ws.row_dimensions[4].height = 45
r = 5
for day, cells in DAYS:
    ws.cell(row=r, column=1, value=day).font = Font(bold=True)
    ws.cell(row=r, column=1).border = BOX
    if isinstance(cells, str):
        c = ws.cell(row=r, column=2, value=cells)
        ws.merge_cells(start_row=r, start_column=2, end_row=r, end_column=6)
        c.fill = SNOW; c.font = Font(bold=True, size=12)
        c.alignment = Alignment(horizontal="center", vertical="center")
    else:
        for j, v in enumerate(cells):
            c = ws.cell(row=r, column=2 + j, value=v)
            c.alignment = Alignment(wrap_text=True, vertical="top"); c.border = BOX
    ws.row_dimensions[r].height = 48
    r += 1
r += 1
for t in ["NOTES / NOTAS:",
          "Güero – PTO jueves y viernes / Thu & Fri",
          "Dumpster swap Stapleton Tue AM",
          "If the snow day moves / si cambia la nevada: Dave will text everyone by 5:30 am",
          "Impreso / printed 1/8/27"]:
    ws.cell(row=r, column=1, value=t).font = Font(bold=(t == "NOTES / NOTAS:"))
    r += 1
ws.column_dimensions["A"].width = 22
for col in "BCDEF":
    ws.column_dimensions[col].width = 30
cl = wb.create_sheet("Crew List")
rows = [("Name / Nombre", "Goes by / Le dicen", "Cell"),
        ("Ignacio Beltrán", "Nacho", "(720) 555-0110"), ("Rubén Salas", "Rubén", "(720) 555-0111"),
        ("Luis Cárdenas", "Wicho", "(720) 555-0112"), ("Rodrigo Arce", "Güero", "(720) 555-0113"),
        ("Tony Padilla", "Tony P.", "(720) 555-0114"), ("Edwin Mejía", "Edwin", "(720) 555-0115"),
        ("Dave Kowalski", "Dave", "(720) 555-0116"), ("Marco Lucero", "Marco", "(720) 555-0117"),
        ("Luis Ortega", "Luis", "(720) 555-0118"), ("Francisco Ibarra", "Pancho", "(720) 555-0119"),
        ("Vicente Ochoa", "Chente", "(720) 555-0120"), ("Omar Fuentes", "Omar", "(720) 555-0121"),
        ("Alberto Sena", "Beto", "(720) 555-0122"), ("Raúl Baca", "Raúl", "(720) 555-0123"),
        ("Jaime 'Jimmy' Trujillo", "Jimmy", "(720) 555-0124"), ("Guillermo Archuleta", "Don Memo", "(720) 555-0125")]
for i, row in enumerate(rows, 1):
    for j, v in enumerate(row, 1):
        cl.cell(row=i, column=j, value=v).font = Font(bold=(i == 1))
cl.column_dimensions["A"].width = 26
cl.column_dimensions["B"].width = 18
cl.column_dimensions["C"].width = 16

tmp = tempfile.mkdtemp(prefix="peak-")
src = os.path.join(tmp, "Board 1-11-27.xlsx")
wb.save(src)
prof = f"file:///tmp/lo-usx-builders-board-01-{os.getpid()}"
subprocess.run(["libreoffice", f"-env:UserInstallation={prof}", "--headless", "--convert-to", "ods",
                "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, OUT), OUT)
shutil.rmtree(tmp, ignore_errors=True)
shutil.rmtree(prof[len("file://"):], ignore_errors=True)
