# Bayou City Roofing - production schedule list (one row per job per day), Excel.
import openpyxl, datetime
from openpyxl.styles import Font, PatternFill, Alignment

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Production"
ws.append(["BAYOU CITY ROOFING - PRODUCTION SCHEDULE"])
ws["A1"].font = Font(bold=True, size=13)
ws.append(["Storm season - Sat work as needed"])
ws.append([])
hdr = ["Date", "Day", "Job #", "Customer", "Address", "Work", "Sq", "Lead", "Crew", "Status", "Notes"]
ws.append(hdr)
for c in ws[4]:
    c.font = Font(bold=True, color="FFFFFFFF"); c.fill = PatternFill("solid", fgColor="FF833C0B")

def D(d):
    return datetime.datetime(2026, 3, d)
ALV = ("26-0311", "Alvarez", "5418 Braesvalley Dr")
NGU = ("26-0312", "Nguyen", "11203 Sharpview Dr")
STM = ("26-0298", "St. Mark's Lutheran", "3100 Westheimer Rd")
BRO = ("26-0315", "Brooks", "8810 Bob White Dr")
HAS = ("26-0316", "Haskins", "4507 Loch Lomond Dr")
FON = ("26-0317", "Fontenot", "6123 Jason St")
LAM = ("26-0319", "Lambert", "9014 Gaylord Dr")
PHA = ("26-0318", "Pham", "10722 Sandpiper Dr")
KIM = ("26-0320", "Kimball", "3907 Merrick St")
INS = ("INSP", "Hail inspections / adjuster mtgs", "various")
rows = [
    (D(23), ALV, "Tear-off + reroof (Timberline HDZ, Charcoal)", 32, "Rigo", "JP, Beto, Chuy", "Scheduled", "dumpster dropped Fri"),
    (D(23), NGU, "Reroof", 28, "Dennis", "Cody, Marcus, Trey", "Scheduled", ""),
    (D(23), STM, "TPO flat roof - fellowship hall", 60, "Ramiro", "Efrain, Hugo, Isidro", "In progress", ""),
    (D(23), ("R-114", "Johnson", "7702 Glenvista St"), "Leak repair - chimney flashing", None, "Gary", "Kyle, Angel", "Scheduled", "AM"),
    (D(23), ("R-115", "Chen", "2219 Dryden Rd"), "Leak repair - pipe boot", None, "Gary", "Kyle, Angel", "Scheduled", "PM"),
    (D(23), INS, "Inspections", None, "Tina", "", "Scheduled", "Alvarez adjuster 10am"),
    (D(24), ALV, "Tear-off + reroof", 32, "Rigo", "JP, Beto, Chuy", "Scheduled", "day 2"),
    (D(24), NGU, "Reroof", 28, "Dennis", "Cody, Marcus, Trey", "Done", ""),
    (D(24), STM, "TPO flat roof - fellowship hall", 60, "Ramiro", "Efrain, Hugo, Isidro", "In progress", ""),
    (D(24), ("R-116", "Patel", "5302 Valkeith Dr"), "Leak repair - valley", None, "Gary", "Kyle, Angel", "Scheduled", "AM"),
    (D(24), ("R-117", "Okafor", "4419 Lamonte Ln"), "Replace 6 shingles + ridge", None, "Gary", "Kyle, Angel", "Scheduled", "PM"),
    (D(24), ("", "", ""), "OFF", None, "", "Beto", "Off", "court date"),
    (D(24), INS, "Inspections", None, "Tina", "", "Scheduled", ""),
    (D(25), BRO, "Reroof", 24, "Rigo", "JP, Beto, Chuy", "Scheduled", ""),
    (D(25), HAS, "Reroof", 26, "Dennis", "Cody, Marcus, Trey", "Scheduled", ""),
    (D(25), STM, "TPO flat roof - fellowship hall", 60, "Ramiro", "Efrain, Hugo, Isidro, Chuy", "In progress", "extra hand for seams"),
    (D(25), ("R-118", "Garza", "6610 Rowan Ln"), "Leak repair - skylight", None, "Gary", "Kyle, Angel", "Scheduled", "AM"),
    (D(25), ("R-119", "Wells", "1517 W 43rd St"), "Leak repair - turbine vent", None, "Gary", "Kyle, Angel", "Scheduled", "PM"),
    (D(25), INS, "Inspections", None, "Tina", "", "Scheduled", ""),
    (D(26), BRO, "Reroof", 24, "Rigo", "JP, Beto, Chuy", "Scheduled", "day 2"),
    (D(26), FON, "Reroof", 30, "Dennis", "Cody, Marcus, Trey", "Cancelled", "HO cancelled - insurance denied"),
    (D(26), STM, "TPO flat roof - fellowship hall", 60, "Dennis", "Cody, Marcus, Trey", "Scheduled", "moved here from Fontenot"),
    (D(26), STM, "TPO flat roof - fellowship hall", 60, "Ramiro", "Efrain, Hugo, Isidro", "In progress", ""),
    (D(26), ALV, "Gutters - 6\" seamless", None, "", "Gulf Coast Gutters (sub)", "Scheduled", ""),
    (D(26), ("R-120", "Ibarra", "8318 Glen Valley Dr"), "Decking replace (all day)", None, "Gary", "Kyle, Angel", "Scheduled", ""),
    (D(26), INS, "Inspections", None, "Tina", "", "Scheduled", ""),
    (D(27), LAM, "Reroof", 34, "Rigo", "JP, Beto, Chuy", "Scheduled", "2 days"),
    (D(27), PHA, "Reroof", 22, "Dennis", "Cody, Marcus", "Scheduled", ""),
    (D(27), STM, "TPO flat roof - fellowship hall", 60, "Ramiro", "Efrain, Hugo, Isidro", "Done", "final walk w/ pastor 3pm"),
    (D(27), KIM, "Reroof", 30, "TBD", "", "Scheduled", "material delivered Thu"),
    (D(27), ("R-121", "Foster", "2706 Nottingham St"), "Leak repair", None, "Gary", "Kyle", "Scheduled", "AM"),
    (D(27), ("", "", ""), "PTO", None, "", "Angel", "Off", ""),
    (D(27), ("OFFICE", "", ""), "Supplements / invoicing", None, "Tina", "", "Scheduled", ""),
    (D(28), LAM, "Reroof", 34, "Rigo", "JP, Beto, Chuy", "Scheduled", "finish Sat"),
]
for (d, job, work, sq, lead, crew, status, notes) in rows:
    ws.append([d, d.strftime("%a"), job[0], job[1], job[2], work, sq, lead, crew, status, notes])
    ws.cell(ws.max_row, 1).number_format = "m/d/yyyy"
    if status == "Cancelled":
        for c in ws[ws.max_row]:
            c.font = Font(strike=True, color="FF808080")
widths = [11, 5, 9, 30, 22, 40, 5, 8, 26, 12, 32]
for i, w in enumerate(widths):
    ws.column_dimensions[openpyxl.utils.get_column_letter(i + 1)].width = w
ws.auto_filter.ref = "A4:K%d" % ws.max_row

r = wb.create_sheet("Crew Roster")
r.append(["Crew", "Name", "Goes by", "Cell"])
for row in [("Rigo", "Rigoberto Castillo", "Rigo", "832-555-0111"), ("Rigo", "Juan Pablo Reyes", "JP", "832-555-0112"),
            ("Rigo", "Roberto Salinas", "", "832-555-0113"), ("Rigo", "Jesus Morales", "Chuy", "832-555-0114"),
            ("Dennis", "Dennis Wheeler", "", "713-555-0121"), ("Dennis", "Cody Fain", "", "713-555-0122"),
            ("Dennis", "Marcus Bell", "", "713-555-0123"), ("Dennis", "Trey Dawson", "", "713-555-0124"),
            ("Ramiro", "Ramiro Luna", "", "281-555-0131"), ("Ramiro", "Efrain Soto", "", "281-555-0132"),
            ("Ramiro", "Hugo Paz", "", "281-555-0133"), ("Ramiro", "Isidro Vega", "", "281-555-0134"),
            ("Repair", "Gary Pruitt", "", "713-555-0141"), ("Repair", "Kyle Dunn", "", "713-555-0142"),
            ("Repair", "Angel Ruiz", "", "713-555-0143"), ("Office", "Tina Lowe (production mgr)", "", "713-555-0100")]:
    r.append(list(row))
r.column_dimensions["B"].width = 28
wb.save("Production Schedule 3-23-26.xlsx")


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
_pin("Production Schedule 3-23-26.xlsx", "2026-03-20T21:45:00Z")
