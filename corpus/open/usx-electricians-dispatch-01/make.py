# Phoenix electrical contractor - daily dispatch sheets, one tab per day (bilingual office) - Excel
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "DISPATCH - week of 8-31-26.xlsx"
HEAD = PatternFill("solid", fgColor="2F5597")
OFFF = PatternFill("solid", fgColor="E7E6E6")
thin = Side(style="thin", color="A6A6A6")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
MFH = ("24-121", "Mesa Funeral Home", "1445 E Main St, Mesa, AZ 85203", "Lighting retrofit - chapel & parking")
DRD = ("24-118", "Desert Ridge Dental", "21001 N Tatum Blvd, Ste 12, Phoenix, AZ 85050", "Panel upgrade 400A")
ARC = ("24-133", "Whitfield res. (Arcadia)", "4620 E Calle Redonda, Phoenix, AZ 85018", "Rewire 1958 house")
AHW = ("24-130", "Gomez res. (Ahwatukee)", "3912 E Desert Trumpet Rd, Phoenix, AZ 85044", "EV charger 60A")
TTC = ("24-135", "Tempe Training Center", "1900 W University Dr, Tempe, AZ 85281", "Classrooms 4-9 data & power")
CK = ("SC-0902", "Circle K #4412", "7th St & Bell Rd, Phoenix, AZ", "Service call - walk-in cooler circuit")
SHOP = ("—", "Shop / Taller", "2215 W Buckeye Rd, Phoenix", "Stock vans / inventario")

DAYS = {
 "Vie 8-28": ("Viernes / Friday 8/28/2026", [
    ("Rudy Salcido", "Van 3", "6:30", MFH, ""), ("Memo Gallardo", "Van 3", "6:30", MFH, ""),
    ("Chris Yazzie", "Van 5", "7:00", ARC, ""), ("Isaac Tapia (apprentice)", "Van 5", "7:00", ARC, ""),
    ("Ray Montoya", "Van 1", "7:00", AHW, "permit pickup first"), ("Abel Torres", "Van 2", "6:00", DRD, ""),
    ("Javi Nuñez", "Van 2", "6:00", DRD, ""), ("Kyle Brooks", "Van 4", "7:00", SHOP, "")]),
 "Lun 8-31": ("Lunes / Monday 8/31/2026", [
    ("Rudy Salcido", "Van 3", "6:30", MFH, "lead / encargado"), ("Memo Gallardo", "Van 3", "6:30", MFH, ""),
    ("Chris Yazzie", "Van 5", "7:00", ARC, ""), ("Isaac Tapia (apprentice)", "Van 5", "7:00", ARC, "w/ Chris"),
    ("Ray Montoya", "Van 1", "7:00", CK, "then / luego Gomez"), ("Ray Montoya", "Van 1", "10:30", AHW, ""),
    ("Abel Torres", "Van 2", "6:00", DRD, "before office opens / antes de abrir"), ("Javi Nuñez", "Van 2", "6:00", DRD, ""),
    ("Kyle Brooks", "Van 4", "7:00", SHOP, "")]),
 "Mar 9-1": ("Martes / Tuesday 9/1/2026", [
    ("Rudy Salcido", "Van 3", "6:30", MFH, ""), ("Memo Gallardo", "Van 3", "6:30", MFH, ""),
    ("Chris Yazzie", "Van 5", "7:00", ARC, ""), ("Isaac Tapia (apprentice)", "Van 5", "7:00", ARC, ""),
    ("Ray Montoya", "Van 1", "7:00", AHW, "finish / terminar"), ("Ray Montoya", "Van 1", "1:00 PM", TTC, "walk-through w/ GC"),
    ("Abel Torres", "Van 2", "6:00", DRD, ""), ("Javi Nuñez", "Van 2", "6:00", DRD, ""),
    ("Kyle Brooks", "Van 4", "7:00", TTC, "start rough-in"), ("Kyle Brooks", "Van 4", "7:00", CK, "cooler tripping again")]),
 "Mié 9-2": ("Miércoles / Wednesday 9/2/2026", [
    ("Rudy Salcido", "Van 3", "6:30", MFH, "solo hoy / alone today"), ("Memo Gallardo", None, None, None, "PTO / vacaciones (Wed & Thu)"),
    ("Chris Yazzie", "Van 5", "7:00", ARC, ""), ("Isaac Tapia (apprentice)", "Van 5", "7:00", ARC, ""),
    ("Ray Montoya", "Van 1", "7:00", TTC, ""), ("Abel Torres", "Van 2", "6:00", DRD, ""),
    ("Javi Nuñez", "Van 2", "6:00", DRD, ""), ("Kyle Brooks", "Van 4", "7:00", TTC, "")]),
 "Jue 9-3": ("Jueves / Thursday 9/3/2026", [
    ("Rudy Salcido", "Van 3", "6:30", MFH, ""),
    ("Chris Yazzie", "Van 5", "7:00", ARC, ""), ("Isaac Tapia (apprentice)", "Van 5", "7:00", ARC, ""),
    ("Ray Montoya", "Van 1", "7:00", TTC, ""), ("Abel Torres", "Van 2", "6:00", DRD, "CITY INSPECTION 10 AM"), ("Javi Nuñez", "Van 2", "6:00", DRD, ""),
    ("Kyle Brooks", "Van 4", "7:00", TTC, "")]),
 "Vie 9-4": ("Viernes / Friday 9/4/2026", [
    ("Rudy Salcido", "Van 3", "6:30", MFH, ""), ("Memo Gallardo", "Van 3", "6:30", MFH, ""),
    ("Chris Yazzie", "Van 5", "7:00", ARC, ""), ("Isaac Tapia (apprentice)", None, None, None, "School day / clase de aprendiz"),
    ("Ray Montoya", "Van 1", "7:00", TTC, ""), ("Abel Torres", "Van 2", "7:00", CK, "then shop / luego taller"),
    ("Abel Torres", "Van 2", "9:30", SHOP, ""), ("Javi Nuñez", None, None, None, "SICK / enfermo (called 5:40am)"),
    ("Kyle Brooks", "Van 4", "7:00", TTC, ""),
    ("UNASSIGNED / SIN ASIGNAR", None, "8:00-12:00", AHW, "SRP meter inspection - someone must be there / alguien tiene que estar")]),
}


def stable(path, when=(2026, 8, 31, 5, 55, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
wb.remove(wb.active)
hdr = ["Tech / Técnico", "Van / Camioneta", "Start / Entrada", "Job # / Trabajo #", "Customer / Cliente", "Address / Dirección", "Scope / Trabajo", "Notes / Notas"]
for tab, (title, rows) in DAYS.items():
    ws = wb.create_sheet(tab)
    ws["A1"] = "SONORAN SPARK ELECTRIC — DISPATCH / DESPACHO"
    ws["A1"].font = Font(bold=True, size=13)
    ws["A2"] = title
    ws["A2"].font = Font(bold=True, size=12)
    for j, h in enumerate(hdr):
        c = ws.cell(row=4, column=1 + j, value=h)
        c.font = Font(bold=True, color="FFFFFF"); c.fill = HEAD; c.border = BOX
        c.alignment = Alignment(wrap_text=True)
    r = 5
    for who, van, start, job, note in rows:
        vals = [who, van, start] + (list(job) if job else [None] * 4) + [note or None]
        for j, v in enumerate(vals):
            c = ws.cell(row=r, column=1 + j, value=v)
            c.border = BOX
            if job is None:
                c.fill = OFFF
        r += 1
    r += 1
    ws.cell(row=r, column=1, value="Office / Oficina: Marisela (602) 555-0193 · Call before leaving a job / llamar antes de salir")
    for col, w in zip("ABCDEFGH", [26, 10, 10, 12, 26, 42, 34, 36]):
        ws.column_dimensions[col].width = w
wb.active = 1
wb.properties.creator = "Marisela"
wb.properties.created = datetime.datetime(2026, 1, 2, 8, 0, 0)
wb.properties.modified = datetime.datetime(2026, 8, 31, 5, 55, 0)
wb.save(OUT)
stable(OUT)
