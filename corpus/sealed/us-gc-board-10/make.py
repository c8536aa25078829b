# Sawtooth Builders - two-week job board (days down, jobs across), a new tab every two weeks.
import openpyxl, datetime
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
JOBS = ["Harris Ranch - 2204 E Parkcenter (custom home)", "Meridian Self Storage Ph 2", "Eagle Library remodel",
        "Boise Dental Arts TI", "Warranty / Punch", "OFF / OUT"]

def board(ws, title, start, weeks, notes, crew):
    ws["A1"] = "SAWTOOTH BUILDERS INC."
    ws["A1"].font = Font(bold=True, size=14)
    ws["A2"] = title
    ws["A2"].font = Font(bold=True)
    ws.append([])
    ws.append(["Date", "Day"] + JOBS)
    for c in ws[4]:
        c.font = Font(bold=True); c.fill = PatternFill("solid", fgColor="FFBDD7EE"); c.border = box
        c.alignment = Alignment(wrap_text=True, vertical="center")
    ws.row_dimensions[4].height = 45
    d = start
    for wk, rows in enumerate(weeks):
        ws.append(["WEEK %d" % (wk + 1)])
        ws.cell(ws.max_row, 1).font = Font(bold=True, italic=True)
        for cells in rows:
            ws.append([d, d.strftime("%a")] + list(cells))
            r = ws.max_row
            ws.cell(r, 1).number_format = "m/d"
            for c in range(1, 9):
                ws.cell(r, c).border = box
                ws.cell(r, c).alignment = Alignment(wrap_text=True, vertical="top")
            d += datetime.timedelta(days=1)
        d += datetime.timedelta(days=2)
    ws.append([])
    for n in notes:
        ws.append([n])
    if crew:
        ws.append([])
        ws.append(["CREW LIST"])
        ws.cell(ws.max_row, 1).font = Font(bold=True)
        for line in crew:
            ws.append([line])
    ws.column_dimensions["A"].width = 10
    ws.column_dimensions["B"].width = 6
    for col in "CDEFGH":
        ws.column_dimensions[col].width = 28

wb = openpyxl.Workbook()
old = wb.active
old.title = "Jobs 5-25"
board(old, "Job Board  5/25/26 - 6/5/26", datetime.date(2026, 5, 25), [
    [("MEMORIAL DAY - NO WORK", "", "", "", "", ""),
     ("Dave K, Miguel, Travis, Hank", "Jorge, Ryan, Bo, Colt, Paul", "Nick, Sergio, Zach, Eli", "Andy, Frank, Gabe", "Jimmy, Sean", ""),
     ("same", "same", "same", "same", "same", ""),
     ("same", "same", "same", "Andy, Frank", "Jimmy, Sean", "Gabe - sick"),
     ("same", "same", "same", "Andy, Frank, Gabe", "Jimmy, Sean", "")],
    [("Dave K, Miguel, Travis, Hank", "Jorge, Ryan, Bo, Colt, Paul", "Nick, Sergio, Zach, Eli", "Andy, Frank, Gabe", "Jimmy, Sean", ""),
     ("same", "same", "same", "same", "same", ""),
     ("same", "same", "same", "same", "Jimmy", "Sean - PTO"),
     ("same", "same", "same", "same", "Jimmy, Sean", ""),
     ("same", "same", "same", "same", "same", "")],
], ["(old)"], None)

ws = wb.create_sheet("Jobs 6-8")
board(ws, "Job Board  6/8/26 - 6/19/26", datetime.date(2026, 6, 8), [
    [("Dave K, Miguel, Travis, Hank", "Jorge, Ryan, Bo, Colt, Paul", "Nick, Sergio, Zach, Eli", "Andy, Frank, Gabe", "Jimmy, Sean", ""),
     ("same", "same", "same", "same", "same", ""),
     ("Dave K, Miguel, Travis, Hank", "Jorge, Ryan, Bo, Colt, Paul", "Nick, Sergio, Zach, Eli, Bo", "Andy, Frank, Gabe", "Jimmy, Sean", ""),
     ("Dave K, Miguel, Travis, Hank (after 11)", "Jorge, Ryan, Bo, Colt, Paul", "Nick, Sergio, Zach, Eli", "Andy, Frank, Gabe", "Jimmy, Sean", "Hank - dentist 9:30"),
     ("Dave K, Miguel, Travis, Hank", "Jorge, Ryan, Bo, Colt, Paul", "Nick, Sergio, Zach, Eli", "Andy, Frank, Gabe", "Jimmy", "")],
    [("Dave K, Miguel, Travis, Hank", "Jorge, Ryan, Bo, Colt, Paul", "Nick, Sergio, Zach, Eli", "Andy, Frank, Gabe", "Jimmy, Sean", ""),
     ("Dave K, Miguel, Travis, Hank", "Jorge, Ryan, Bo, Colt, Paul", "same", "same", "same", "Colt - PTO"),
     ("Dave K, Miguel, Travis, Hank", "Jorge, Ryan, Bo, Paul", "Nick, Sergio, Zach, Eli", "Andy, Frank, Gabe", "Jimmy, Sean", "Colt - PTO"),
     ("Dave K, Miguel, Travis, Hank", "Jorge, Ryan, Bo, Colt, Paul", "Nick, Sergio, Zach, Eli", "ON HOLD - waiting on city (fire sprinkler plan review)", "Jimmy, Sean, Andy, Frank, Gabe", ""),
     ("Dave K, Miguel, Travis, Hank", "Jorge, Ryan, Bo, Colt, Paul + Nick, Sergio, Zach, Eli for slab pour", "drywall hang - NEED 3", "ON HOLD", "Jimmy, Sean, Andy, Frank, Gabe", "")],
], ["'same' = same crew as the day before",
    "Fri 6/19 Juneteenth - office closed, field crews working",
    "Slab pour Meridian Fri 6/19 6:00am - concrete sub: Treasure Valley Concrete (their crew of 6)"],
 ["Dave Kowalski (super) 208-555-0110", "Jorge Mendoza (super) 208-555-0121", "Nick Farrell (super) 208-555-0135",
  "Andy Cho (super) 208-555-0142", "Miguel Santos, Travis Hale, Hank Billings", "Ryan Tate, Bo Jensen, Colt Ames, Paul Duarte",
  "Sergio Vela, Zach Price, Eli Moss", "Frank Lutz, Gabe Ortiz", "Jimmy Ross, Sean Pike (warranty)"])
wb.active = 1
wb.save("JOB BOARD 2026.xlsx")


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
_pin("JOB BOARD 2026.xlsx", "2026-06-05T22:40:00Z")
