# Electrical contractor, Nottingham - the job allocation board the contracts manager keeps in Excel
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Job Allocation WE 06-06-25.xlsx"
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
GREY = PatternFill("solid", fgColor="D9D9D9")
YEL = PatternFill("solid", fgColor="FFF2CC")
RED = PatternFill("solid", fgColor="F8CBAD")
GRN = PatternFill("solid", fgColor="E2EFDA")
DAYS = [datetime.datetime(2025, 6, d) for d in (2, 3, 4, 5, 6)]
JOBS = [
    ("J2291", "Riverside Apartments Blk B - 1st fix", ["DH, KM, SP, RW, AJ", "DH, SP, RW, AJ, Gaz", "DH, KM, SP, Gaz", "DH, KM, SP, RW, AJ, Gaz", "KM, SP, RW, Gaz"], "Dave running. Gaz agency from Tue"),
    ("J2302", "Beeston Medical Centre - rewire", ["CT, JS"] * 5, ""),
    ("J2310", "Castle Marina Unit 4 - shop fit", ["MB, LF, Mo", "MB, LF, Mo", "MB, LF, Mo + AJ", "MB, Mo", "MB, LF, Mo"], "Handover 13/06"),
    ("J2315", "14 Mapperley Rise - rewire", ["TO", "TO", "TO / NG", "TO", None], "Finish Thurs - Part P cert"),
    ("J2318", "Trent Uni Labs - PM", ["NG", "NG", "NG", "NG", "NG"], "Planned maint. contract"),
    ("J2320", "Bulwell School - fire alarm", [None] * 5, "ON HOLD - awaiting asbestos survey"),
    ("J2322", "Sherwood Dental - EICR", [None, "PB", "PB", None, None], "Tue/Wed only, surgery shut 1-2pm"),
    ("J2325", "Arnold Leisure Centre - sub mains", [None, None, None, "TBC", "DH, AJ"], "Starts Thurs - need 2"),
    ("", "Office / Yard", ["PB", None, None, "PB", None], ""),
]
STATUS = [
    ("HOLIDAY", [None, None, None, "LF", "JS, PB"], YEL),
    ("SICK", [None, None, "RW", None, None], RED),
    ("TRAINING", [None, "KM (18th Ed)", None, None, None], GRN),
]
KEY = [("DH", "Dave Hughes (supervisor)"), ("KM", "Kev Mills"), ("SP", "Sam Patel"), ("RW", "Rob Walsh"),
       ("AJ", "Andy Jones"), ("CT", "Chris Tate"), ("MB", "Mark Bailey"), ("TO", "Tariq Osman"),
       ("NG", "Nick Grant"), ("PB", "Pete Brown"), ("JS", "Jake Smith (app)"), ("LF", "Liam Ford (app)"),
       ("Gaz", "Gaz - Sparkforce agency"), ("Mo", "Mo - Sparkforce agency")]

wb = Workbook()
ws = wb.active
ws.title = "Board"
ws["A1"] = "TRENTSIDE ELECTRICAL LTD"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "JOB ALLOCATION  -  W/E 06/06/25"
ws["A2"].font = Font(bold=True, size=12)
heads = ["Job No", "Site"] + DAYS + ["Notes"]
for i, h in enumerate(heads, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = Font(bold=True)
    c.fill = GREY
    c.border = box
    if isinstance(h, datetime.datetime):
        c.number_format = "ddd dd/mm"
        c.alignment = Alignment(horizontal="center")
r = 5
for no, site, cells, note in JOBS:
    ws.cell(row=r, column=1, value=no or None).border = box
    ws.cell(row=r, column=2, value=site).border = box
    for j, v in enumerate(cells):
        c = ws.cell(row=r, column=3 + j, value=v)
        c.border = box
        c.alignment = Alignment(horizontal="center", wrap_text=True)
    n = ws.cell(row=r, column=8, value=note or None)
    n.border = box
    if note.startswith("ON HOLD"):
        for col in range(1, 9):
            ws.cell(row=r, column=col).fill = GREY
    r += 1
r += 1
for label, cells, fill in STATUS:
    ws.cell(row=r, column=2, value=label).font = Font(bold=True)
    for col in range(2, 8):
        ws.cell(row=r, column=col).fill = fill
        ws.cell(row=r, column=col).border = box
    for j, v in enumerate(cells):
        ws.cell(row=r, column=3 + j, value=v).alignment = Alignment(horizontal="center")
    r += 1
ws.cell(row=3, column=10, value="KEY").font = Font(bold=True)
for i, (ini, name) in enumerate(KEY):
    ws.cell(row=4 + i, column=10, value=ini)
    ws.cell(row=4 + i, column=11, value=name)
ws.column_dimensions["B"].width = 38
for col in "CDEFG":
    ws.column_dimensions[col].width = 22
ws.column_dimensions["H"].width = 36
ws.column_dimensions["K"].width = 28
ws.freeze_panes = "C5"
wb.properties.created = datetime.datetime(2025, 5, 30, 16, 40)
wb.properties.modified = datetime.datetime(2025, 6, 2, 7, 5)
wb.save(OUT)
