#!/usr/bin/python3
# Prairie Facility Services, Regina: October maintenance & porter calendar (Excel), Sunday-first.
import calendar, datetime as dt
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

def box_lines(d):
    day = dt.date(2026, 10, d)
    wd = day.weekday()
    if d == 12:
        return ["THANKSGIVING - stat, buildings closed"]
    if d == 3:
        return ["Cathedral Sq: Lena - boiler start-up (OT)"]
    if wd >= 5:
        return []
    lines = []
    if wd in (0, 2, 4):
        lines.append("Hillsdale: Dana, Marcus")
    else:
        lines.append("Harbour Landing: Dana, Marcus")
    if 19 <= d <= 23:
        lines.append("Cathedral Sq: Pat (porter)")
        lines.append("Lena vac")
    else:
        lines.append("Cathedral Sq: Lena, Pat (porter)")
    if d == 14:
        lines[0] = "Hillsdale: Dana, Marcus - fire inspection 10am"
    if d == 28:
        lines[0] = "Dana, Marcus: Hillsdale AM, Harbour Landing PM"
    if d == 8:
        lines.append("Pat - dentist 9am, in by 11")
    return lines

wb = Workbook()
ws = wb.active
ws.title = "October 2026"
thin = Side(style="thin", color="FF7F7F7F")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
wk = PatternFill("solid", fgColor="FFF2F2F2")
stat = PatternFill("solid", fgColor="FFF4B084")
ws.merge_cells("A1:G1")
ws["A1"] = "PRAIRIE FACILITY SERVICES - OCTOBER 2026"
ws["A1"].font = Font(bold=True, size=15)
for i, n in enumerate(["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]):
    c = ws.cell(row=2, column=1 + i, value=n)
    c.font = Font(bold=True); c.alignment = Alignment(horizontal="center"); c.border = box
    ws.column_dimensions["ABCDEFG"[i]].width = 31
r = 3
for week in calendar.Calendar(6).monthdayscalendar(2026, 10):
    for i, d in enumerate(week):
        top = ws.cell(row=r, column=1 + i)
        body = ws.cell(row=r + 1, column=1 + i)
        for c in (top, body):
            c.border = box
        if d:
            top.value = d
            top.font = Font(bold=True)
            body.value = "\n".join(box_lines(d)) or None
            body.alignment = Alignment(wrap_text=True, vertical="top")
            if i in (0, 6):
                top.fill = wk; body.fill = wk
            if d == 12:
                top.fill = stat; body.fill = stat
    ws.row_dimensions[r + 1].height = 70
    r += 2
ws.cell(row=r + 1, column=1, value="Dana Kowalchuk (lead), Marcus Greyeyes, Lena Schmidt, Pat Okafor (day porter). After-hours: on-call phone rotates weekly.")
wb.save("Oct 2026 calendar.xlsx")
