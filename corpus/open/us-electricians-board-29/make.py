# Harbor Point Electric - weekly job board with crew initials, Excel.
import openpyxl
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Board"
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
ws["A1"] = "HARBOR POINT ELECTRIC - JOB BOARD"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Week of 9/1/2025"
ws.append([])
ws.append(["Job #", "Job", "Mon 9/1", "Tue 9/2", "Wed 9/3", "Thu 9/4", "Fri 9/5"])
for c in ws[4]:
    c.font = Font(bold=True); c.fill = PatternFill("solid", fgColor="FFBDD7EE"); c.border = box
rows = [
    ("25-441", "Seaport Lab Bldg - 4th fl fit-out", "", "JL, MB, TR, KO", "JL, MB, TR, KO", "JL, MB, TR, KO, RP", "JL, MB, TR, KO, RP"),
    ("25-437", "Quincy Library - fire alarm upgrade", "", "DS, JM, JMc", "DS, JM, JMc", "DS, JM, JMc", "DS, JM, JMc"),
    ("25-449", "Brookline res (Stein) - 400A service", "", "RP", "RP - final insp. 1pm", "DONE - passed 9/3", ""),
    ("25-450", "Dorchester triple-decker - rewire 3 units", "", "AF, BW, CN", "AF, BW, CN", "AF, BW", "AF, BW, CN"),
    ("SVC", "Service / T&M van", "", "LD", "LD, JM", "LD", "LD"),
    ("", "Shop / warehouse", "", "", "", "inventory count - need 2", ""),
    ("", "OUT", "", "", "", "", "KO - PTO"),
]
first = ws.max_row + 1
for r in rows:
    ws.append(list(r))
last = ws.max_row
ws.merge_cells(start_row=first, start_column=3, end_row=last, end_column=3)
ws.cell(first, 3, "LABOR DAY\n\nOFFICE & FIELD CLOSED")
ws.cell(first, 3).alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
ws.cell(first, 3).font = Font(bold=True, color="FFC00000")
ws.cell(first, 3).fill = PatternFill("solid", fgColor="FFFCE4D6")
for r in range(first, last + 1):
    for c in range(1, 8):
        ws.cell(r, c).border = box
ws.append([])
ws.append(["CREW:"])
ws.cell(ws.max_row, 1).font = Font(bold=True)
for line in ["JL - Jim Lyons (foreman)", "MB - Maria Bettencourt", "TR - Tom Riordan", "KO - Kevin O'Shea",
             "DS - Danny Sullivan", "RP - Raj Patel", "JM - John Murphy", "JMc - Joe McCarthy",
             "AF - Ana Ferreira", "BW - Brian Walsh", "CN - Chris Nguyen", "LD - Lou DiMarco (service)"]:
    ws.append(["", line])
ws.column_dimensions["A"].width = 8
ws.column_dimensions["B"].width = 40
for col in "CDEFG":
    ws.column_dimensions[col].width = 20
wb.save("Job Board - wk of 9-1-25.xlsx")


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
_pin("Job Board - wk of 9-1-25.xlsx", "2025-08-29T18:30:00Z")
