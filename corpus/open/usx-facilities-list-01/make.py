# Miami facilities-maintenance company - weekly assignment list sorted by tech (bilingual) - Excel
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Tech Assignments Oct 14-18.xlsx"
HEAD = PatternFill("solid", fgColor="00B0F0")
BAND = PatternFill("solid", fgColor="F2F2F2")
thin = Side(style="thin", color="BFBFBF")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
BRI, DOR, CWM, KEN, MLC, HIA = ("Brickell Point Plaza", "Doral Logistics Center", "Coral Way Medical Offices",
                                "Kendall Town Center", "Miami Lakes Corporate Park", "Hialeah Distribution Warehouse")
DAYS = ["10/14/24", "10/15/24", "10/16/24", "10/17/24", "10/18/24"]
DN = ["Lun/Mon", "Mar/Tue", "Mié/Wed", "Jue/Thu", "Vie/Fri"]
SH = "7:00a-3:30p"
TECHS = [
    ("Castillo, Reinier", [BRI] * 5, "Sup. Pérez"),
    ("Cruz, Eduardo (Eddy)", [MLC, "PTO", MLC, MLC, MLC], "Sup. Valdés"),
    ("Díaz, Lázaro", [HIA] * 5, "Sup. Valdés"),
    ("Fernández, Maikel", [DOR, DOR, "DOUBLE", DOR, DOR], "Sup. Pérez"),
    ("García, Yunior", [DOR] * 5, "Sup. Pérez"),
    ("Gómez, Ariel", [HIA, HIA, HIA, "SICK / ENFERMO", HIA], "Sup. Valdés"),
    ("Hernández, Roberto", [KEN] * 5, "Sup. Pérez"),
    ("Mejía, Carlos", [KEN, KEN, "Training - OSHA 30 (all day / todo el día)", KEN, KEN], "Sup. Pérez"),
    ("Morales, Dayana", [CWM, CWM, CWM, CWM, "PTO"], "Sup. Valdés"),
    ("Pérez, Yoandy (Supervisor)", [BRI, DOR, KEN, BRI, DOR], "—"),
    ("Rivero, Luis Alberto", ["SPLIT", BRI, BRI, BRI, BRI], "Sup. Pérez"),
    ("Rodríguez, Osniel", [MLC] * 5, "Sup. Valdés"),
    ("Suárez, Yanelis", [BRI, BRI, BRI, None, BRI], "Sup. Pérez"),
    ("Valdés, Jorge Luis (Supervisor)", [HIA, MLC, CWM, HIA, MLC], "—"),
]
rows = []
for name, plan, sup in TECHS:
    for i, v in enumerate(plan):
        if v is None:
            continue
        if v == "DOUBLE":
            rows.append([DAYS[i], DN[i], name, DOR, SH, sup, "dock 4 - racking anchors"])
            rows.append([DAYS[i], DN[i], name, KEN, SH, sup, "cover for Roberto's helper / cubrir"])
        elif v == "SPLIT":
            rows.append([DAYS[i], DN[i], name, BRI, "7:00a-11:00a", sup, "then / luego Kendall"])
            rows.append([DAYS[i], DN[i], name, KEN, "12:00p-3:30p", sup, "chiller alarm follow-up"])
        elif v == "PTO" and name.startswith("Cruz"):
            rows.append([DAYS[i], DN[i], name, "PTO", "", sup, "approved 10/1"])
            rows.append([DAYS[i], DN[i], name, MLC, SH, sup, "generator test w/ vendor"])
        elif v in (BRI, DOR, CWM, KEN, MLC, HIA):
            rows.append([DAYS[i], DN[i], name, v, SH, sup, ""])
        else:
            rows.append([DAYS[i], DN[i], name, v, "", sup, ""])
rows.append([DAYS[4], DN[4], "OPEN SHIFT / TURNO ABIERTO", CWM, SH, "Sup. Valdés", "Dayana PTO - need coverage / necesitamos cubrir"])


def stable(path, when=(2024, 10, 11, 16, 45, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
ws = wb.active
ws.title = "Assignments"
ws["A1"] = "SUNCOAST FACILITY SERVICES — Tech Assignments / Asignaciones"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Oct 14-18 (Columbus Day Mon - we are OPEN / estamos ABIERTOS)"
hdr = ["Fecha / Date", "Día / Day", "Técnico / Tech", "Edificio / Building", "Turno / Shift", "Supervisor", "Notas / Notes"]
for j, h in enumerate(hdr):
    c = ws.cell(row=4, column=1 + j, value=h)
    c.font = Font(bold=True, color="FFFFFF"); c.fill = HEAD; c.border = BOX
r = 5
prev = None; band = False
for row in rows:
    if row[2] != prev:
        band = not band; prev = row[2]
    for j, v in enumerate(row):
        c = ws.cell(row=r, column=1 + j, value=v or None)
        c.border = BOX
        if band:
            c.fill = BAND
    r += 1
ws.auto_filter.ref = f"A4:G{r - 1}"
for col, w in zip("ABCDEFG", [12, 10, 32, 32, 14, 12, 44]):
    ws.column_dimensions[col].width = w
ws.freeze_panes = "A5"
wb.properties.creator = "Yamilé (dispatch)"
wb.properties.created = datetime.datetime(2024, 1, 3, 8, 0, 0)
wb.properties.modified = datetime.datetime(2024, 10, 11, 16, 45, 0)
wb.save(OUT)
stable(OUT)
