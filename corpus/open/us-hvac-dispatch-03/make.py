# Lone Star Comfort Air - daily dispatch board, one Excel tab per day.
import openpyxl
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

wb = openpyxl.Workbook()
wb.remove(wb.active)
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
hdrfill = PatternFill("solid", fgColor="FF1F4E78")
instfill = PatternFill("solid", fgColor="FFE2EFDA")
offfill = PatternFill("solid", fgColor="FFFCE4D6")
TECHS = ["MIKE D.", "JAVIER", "TREY", "SONNY", "DESHAWN", "CODY (appr)", "UNASSIGNED"]
SLOTS = ["8-10", "10-12", "12-2", "2-4", "4-6"]

def day(tab, title, cells, merges, oncall, notes):
    ws = wb.create_sheet(tab)
    ws["A1"] = "LONE STAR COMFORT AIR - DISPATCH"
    ws["A1"].font = Font(bold=True, size=14)
    ws["A2"] = title
    ws["A2"].font = Font(bold=True, size=12)
    ws.append([])
    ws.append(["TIME"] + TECHS)
    for c in ws[4]:
        c.font = Font(bold=True, color="FFFFFFFF"); c.fill = hdrfill; c.border = box
        c.alignment = Alignment(horizontal="center")
    for i, s in enumerate(SLOTS):
        row = [s] + [""] * len(TECHS)
        for (slot, tech), txt in cells.items():
            if slot == s:
                row[1 + TECHS.index(tech)] = txt
        ws.append(row)
        for c in ws[5 + i]:
            c.border = box
            c.alignment = Alignment(wrap_text=True, vertical="top")
        ws.row_dimensions[5 + i].height = 32
    for tech, kind in merges:
        col = 2 + TECHS.index(tech)
        ws.merge_cells(start_row=5, start_column=col, end_row=9, end_column=col)
        ws.cell(5, col).fill = instfill if kind == "install" else offfill
        ws.cell(5, col).alignment = Alignment(wrap_text=True, vertical="center", horizontal="center")
    ws.append([])
    ws.append(["ON CALL (after hrs):", oncall])
    ws.cell(ws.max_row, 1).font = Font(bold=True)
    for n in notes:
        ws.append([n])
    ws.column_dimensions["A"].width = 18
    for col in "BCDEFGH":
        ws.column_dimensions[col].width = 24

day("Mon 7-14", "Monday, July 14, 2025", {
    ("8-10", "MIKE D."): "Henderson - no cool\n4112 Belt Line Rd",
    ("10-12", "MIKE D."): "Okafor - maint",
    ("12-2", "MIKE D."): "Castillo - water leak @ air handler",
    ("4-6", "MIKE D."): "Yates - estimate (new system)",
    ("8-10", "JAVIER"): "Brooks - no cool, upstairs unit",
    ("10-12", "JAVIER"): "Lopez - thermostat",
    ("12-2", "JAVIER"): "Brooks - return w/ capacitor",
    ("2-4", "JAVIER"): "Nash - noisy condenser",
    ("8-10", "TREY"): "INSTALL - Whitaker 4T changeout\n(day 1 of 2)",
    ("8-10", "SONNY"): "INSTALL - Whitaker 4T changeout\n(day 1 of 2)",
    ("8-10", "DESHAWN"): "PM - Kroger #412 (6 RTUs)",
    ("2-4", "DESHAWN"): "Patel - no cool",
    ("8-10", "CODY (appr)"): "ride w/ Mike - all day",
    ("4-6", "UNASSIGNED"): "Greer - no cool, elderly - PRIORITY\n972-555-0188",
}, [("TREY", "install"), ("SONNY", "install")], "Mike",
   ["Kroger PM = maintenance agreement visit, bring filters from shop"])

day("Tue 7-15", "Tuesday, July 15, 2025", {
    ("8-10", "MIKE D."): "Vargas - no cool",
    ("10-12", "MIKE D."): "Greer - no cool (from Mon)",
    ("2-4", "MIKE D."): "Fulton Family Dentistry - RTU down",
    ("8-10", "JAVIER"): "Ibarra - maint / Reyes - no cool",
    ("12-2", "JAVIER"): "Chen - duct inspection",
    ("8-10", "TREY"): "INSTALL - Whitaker 4T changeout\n(day 2 of 2)",
    ("8-10", "SONNY"): "INSTALL - Whitaker 4T changeout\n(day 2 of 2)",
    ("8-10", "DESHAWN"): "OFF - comp day (worked Sat)",
    ("8-10", "CODY (appr)"): "ride w/ Mike - all day",
}, [("TREY", "install"), ("SONNY", "install"), ("DESHAWN", "off")], "Javier", [])

day("Wed 7-16", "Wednesday, July 16, 2025", {
    ("8-10", "MIKE D."): "PM - Kroger #415 (4 RTUs)",
    ("12-2", "MIKE D."): "Solis - no cool",
    ("8-10", "JAVIER"): "SICK",
    ("2-4", "JAVIER"): "Moreno - maint",
    ("8-10", "TREY"): "INSTALL - Dunbar 3T + coil\n(day 1 of 2)",
    ("8-10", "SONNY"): "INSTALL - Dunbar 3T + coil\n(day 1 of 2)",
    ("8-10", "CODY (appr)"): "INSTALL - Dunbar w/ Trey & Sonny",
    ("8-10", "DESHAWN"): "Tran - no cool",
    ("10-12", "DESHAWN"): "Hughes - maint",
    ("2-4", "DESHAWN"): "Abbott - thermostat install",
}, [("TREY", "install"), ("SONNY", "install"), ("CODY (appr)", "install")], "Trey",
   ["Javier called in 6:40am"])

day("Thu 7-17", "Thursday, July 17, 2025", {
    ("8-10", "MIKE D."): "Kowalski - no cool",
    ("10-12", "MIKE D."): "Bates - maint",
    ("2-4", "MIKE D."): "Moreno - maint (moved from Wed)",
    ("8-10", "JAVIER"): "Perez - condensate drain",
    ("12-2", "JAVIER"): "Lindgren - no cool",
    ("8-10", "TREY"): "INSTALL - Dunbar 3T + coil\n(day 2 of 2)",
    ("8-10", "SONNY"): "INSTALL - Dunbar 3T + coil\n(day 2 of 2)",
    ("8-10", "CODY (appr)"): "INSTALL - Dunbar w/ Trey & Sonny",
}, [("TREY", "install"), ("SONNY", "install"), ("CODY (appr)", "install")], "Sonny", [])

day("Fri 7-18", "Friday, July 18, 2025", {
    ("8-10", "MIKE D."): "Okafor - follow up",
    ("12-2", "MIKE D."): "Yates - go over proposal",
    ("8-10", "JAVIER"): "Ruiz - no cool",
    ("10-12", "JAVIER"): "Delgado - maint",
    ("8-10", "TREY"): "Whitaker - startup check",
    ("10-12", "TREY"): "Dunbar - startup check",
    ("8-10", "SONNY"): "VAC",
    ("8-10", "DESHAWN"): "PM - Kroger #418 (5 RTUs)",
    ("8-10", "CODY (appr)"): "ride w/ Mike - all day",
    ("12-2", "UNASSIGNED"): "Bishop - no cool (CALLBACK from 7/9)",
}, [("SONNY", "off")], "DeShawn (Sat/Sun: Mike)", [])

ws = wb.create_sheet("Techs")
ws.append(["Tech", "Cell", "Truck"])
for r in [("Mike Dunn", "214-555-0101", "T-3"), ("Javier Soto", "214-555-0117", "T-5"),
          ("Trey Whitley", "469-555-0123", "Install box truck"), ("Sonny Pham", "469-555-0145", "Install box truck"),
          ("DeShawn Ellis", "972-555-0162", "T-7"), ("Cody Reese", "972-555-0170", "rides w/ lead")]:
    ws.append(list(r))
wb.save("Dispatch Board wk 7-14.xlsx")


# --- pin zip timestamps and document dates so every run writes the same bytes ---
def _pin(path, stamp):
    import zipfile, re
    with zipfile.ZipFile(path) as z:
        items = [(i.filename, z.read(i.filename)) for i in z.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in items:
            if name == "docProps/core.xml":
                data = re.sub(rb"(<dcterms:(?:created|modified)[^>]*>)[^<]*", lambda m: m.group(1) + stamp.encode(), data)
            zi = zipfile.ZipInfo(name, (1980, 1, 1, 0, 0, 0))
            zi.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(zi, data)
_pin("Dispatch Board wk 7-14.xlsx", "2025-07-11T21:05:00Z")
