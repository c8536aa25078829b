# Mojave Mechanical - commercial HVAC service dispatch, one Excel tab per week (last week, this week, next week draft).
import openpyxl
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

thin = Side(style="thin", color="FF7F7F7F")
box = Border(left=thin, right=thin, top=thin, bottom=thin)

def week(ws, title, days, rows, oncall, notes):
    ws["A1"] = "MOJAVE MECHANICAL - SERVICE DISPATCH"
    ws["A1"].font = Font(bold=True, size=13)
    ws["A2"] = title
    ws["A2"].font = Font(bold=True)
    ws.append([])
    ws.append(["TECH"] + days)
    for c in ws[4]:
        c.font = Font(bold=True, color="FFFFFFFF"); c.fill = PatternFill("solid", fgColor="FFC55A11"); c.border = box
    for r in rows:
        ws.append(list(r))
        for c in ws[ws.max_row]:
            c.alignment = Alignment(wrap_text=True, vertical="top"); c.border = box
        ws.row_dimensions[ws.max_row].height = 48
    ws.append([])
    ws.append(["ON CALL"] + oncall)
    ws.cell(ws.max_row, 1).font = Font(bold=True)
    for n in notes:
        ws.append([n])
    ws.column_dimensions["A"].width = 16
    for col in "BCDEFG":
        ws.column_dimensions[col].width = 34

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Wk 6-1"
week(ws, "Week of 6/1/26", ["Mon 6/1", "Tue 6/2", "Wed 6/3", "Thu 6/4", "Fri 6/5"], [
    ("HECTOR", "7:00 Summerlin Hosp - RTU-4", "7:00 Red Rock Office Pk", "7:00 Silverado Sr Living", "7:00 Basic HS - boiler", "7:00 Anthem CC"),
    ("ANDRE", "Desert Sun Casino - cooling tower", "→", "→", "→", "→"),
    ("CHRIS", "w/ Andre", "w/ Andre", "w/ Andre", "w/ Andre", "w/ Andre"),
], ["Ron", "Mei", "Tony", "Jamie", "Hector"], ["(last week - done)"])

ws = wb.create_sheet("Wk 6-8")
week(ws, "Week of 6/8/26", ["Mon 6/8", "Tue 6/9", "Wed 6/10", "Thu 6/11", "Fri 6/12"], [
    ("HECTOR", "6:30 Summerlin Hosp - RTU-4 follow up\n10:00 Boulder Hwy Walmart - RTU 12\n2:00 Red Rock Office Pk - VAV",
     "7:00 Basic HS - chiller PM\n1:00 Silverado Sr Living - PTACs", "7:00 Anthem CC - walk-in cooler\n11:30 Mesa Verde Apts - bldg A",
     "7:00 Strip Conv. Annex - AHU-2", "7:00 Summerlin Hosp - PM (qtrly)"),
    ("RON", "7:00 Strip Conv. Annex - AHU-2 bearings", "→", "7:00 Red Rock Office Pk - RTU 3", "7:00 Boulder Hwy Walmart - RTU 9",
     "7:00 Strip Conv. Annex - AHU-2 start-up\n7:00 Summerlin Hosp - PM (qtrly)"),
    ("JAMIE", "7:00 Mesa Verde Apts - bldg B (3 units)", "7:00 Mesa Verde Apts - bldg B", "",
     "8:00 Basic HS - chiller PM", "7:00 Red Rock Office Pk - RTU 7"),
    ("ANDRE", "Desert Sun Casino - chiller #2 overhaul (all wk)", "→", "→", "→", "→"),
    ("CHRIS (appr)", "w/ Andre", "w/ Andre", "w/ Andre", "w/ Andre", "w/ Andre"),
    ("MEI", "7:00 Silverado Sr Living - no cool, memory care wing", "7:00 Red Rock Office Pk - RTU 7\n7:00 Silverado Sr Living - no cool",
     "7:00 Boulder Hwy Walmart - RTU 12", "7:00 Anthem CC - clubhouse split", "7:30 Summerlin Hosp - PM (qtrly)"),
    ("TONY", "7:00 Anthem CC - clubhouse split", "7:00 Basic HS - chiller PM", "SICK\n1:00 Anthem CC - walk-in cooler",
     "7:00 Silverado Sr Living - PTACs", "7:00 Strip Conv. Annex - AHU-2 start-up"),
    ("WADE", "7:00 Red Rock Office Pk - RTU 3", "7:00 Summerlin Hosp - RTU-4", "7:00 Mesa Verde Apts - bldg A", "",
     "7:00 Boulder Hwy Walmart - RTU 9"),
    ("FELIPE", "7:00 Boulder Hwy Walmart - RTU 9\n12:00 Anthem CC - walk-in cooler", "7:00 Strip Conv. Annex - AHU-2",
     "7:00 Basic HS - chiller PM", "7:00 Desert Sun Casino - chiller #2 (help Andre)\nthen 1:00 Red Rock Office Pk", "VAC"),
    ("UNASSIGNED", "", "", "", "", "8:00 Mesa Verde Apts - bldg C no cool (4 units)"),
], ["Tony", "Wade", "Hector", "Felipe", "Ron"],
   ["PM = preventive maintenance (contract). Start times are arrival times.", "Sat/Sun on call: Jamie"])

ws = wb.create_sheet("Wk 6-15 (draft)")
week(ws, "Week of 6/15/26 - DRAFT", ["Mon 6/15", "Tue 6/16", "Wed 6/17", "Thu 6/18", "Fri 6/19"], [
    ("HECTOR", "7:00 Basic HS", "", "", "", ""),
    ("ANDRE", "Desert Sun Casino - chiller #2 start-up", "", "", "", ""),
], ["", "", "", "", ""], ["draft - not final"])
wb.active = 1
wb.save("Dispatch 2026-06.xlsx")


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
_pin("Dispatch 2026-06.xlsx", "2026-06-05T23:10:00Z")
