# Commercial cleaning company, Birmingham: periodic team month planner kept in Excel
import datetime, calendar
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Periodics April 2025.xlsx"
YEAR, MONTH = 2025, 4
AT = "Aston Uni Halls - Jo, Marek, Aga, Dwayne, Shanice"
BOX = {
    1: ["Brindley Hse - Jo, Marek, Aga", "Digbeth Unit 12 - Dwayne, Shanice"],
    2: ["Brindley Hse - Jo, Marek, Aga", "Digbeth Unit 12 - Dwayne, Shanice"],
    3: ["Brindley Hse - Jo, Marek, Aga", "Solihull Dental Care carpets - Dwayne, Shanice"],
    4: ["Brindley Hse - Jo, Marek, Aga, Dwayne", "Jewellery Qtr windows - ClearView (sub)", "Shanice - A/L"],
    5: ["Solihull Dental Care carpets - Dwayne, Marek (O/T)"],
    7: [AT + " (Easter vac starts)"],
    8: [AT],
    9: ["Aston Uni Halls - Jo, Marek, Aga, Shanice", "Dwayne - Training (BICSc)", "Aga - A/L"],
    10: ["Aston Uni Halls - same as Wed + Dwayne"],
    11: [AT, "Bev - Sick"],
    14: ["Aston Uni Halls - Marek, Aga, Dwayne, Shanice", "Jo - A/L"],
    15: ["Aston Uni Halls - Marek, Aga, Dwayne, Shanice", "Jo - A/L"],
    16: ["Aston Uni Halls - Marek, Aga, Dwayne", "Digbeth Unit 12 - Shanice, Marek", "Jo - A/L"],
    17: ["Aston Uni Halls - Marek, Aga, Dwayne, Shanice", "Jo - Brindley Hse snagging"],
    18: ["GOOD FRIDAY - BANK HOL", "Colmore Plaza closed", "Jewellery Qtr windows - ClearView (sub)"],
    20: ["Easter Sunday"],
    21: ["EASTER MONDAY - BANK HOL", "Colmore Plaza closed"],
    22: [AT, "Tony - A/L"],
    23: [AT, "Tony - A/L"],
    24: ["Aston Uni Halls - Jo, Marek, Aga, Dwayne", "Shanice - dentist (all day)", "Tony - A/L"],
    25: ["Aston Uni Halls handover - Jo, Aga", "Digbeth Unit 12 - Marek, Dwayne, Shanice"],
    28: ["Digbeth Unit 12 - Marek, Dwayne, Shanice", "Brindley Hse - Jo, Aga", "Five Ways Hse builders clean - NEED 2"],
    29: ["Digbeth Unit 12 - Marek, Dwayne, Shanice", "Jo - office / quotes"],
    30: ["Digbeth Unit 12 - Marek, Dwayne, Shanice, Aga", "Brindley Hse - Jo", "Solihull Dental Care carpets - Dwayne"],
}
STRUCK = {(30, 2)}   # Solihull on the 30th moved to May - struck through
LINES = 4
thin = Side(style="thin")
HEAD = PatternFill("solid", fgColor="1F4E78")
WKND = PatternFill("solid", fgColor="EDEDED")
BHF = PatternFill("solid", fgColor="FCE4D6")
YEL = PatternFill("solid", fgColor="FFFF99")

wb = Workbook()
ws = wb.active
ws.title = "April 25"
ws["A1"] = "BRUMCLEAN SERVICES - PERIODIC CLEANS & STAFF - APRIL 2025"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Tony & Bev - Colmore Plaza days (Mon-Fri) unless shown"
ws["A2"].font = Font(italic=True)
for i, d in enumerate(["MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"]):
    c = ws.cell(row=4, column=1 + i, value=d)
    c.font = Font(bold=True, color="FFFFFF")
    c.fill = HEAD
    c.alignment = Alignment(horizontal="center")
row = 5
for week in calendar.Calendar(firstweekday=0).monthdayscalendar(YEAR, MONTH):
    for i, day in enumerate(week):
        col = 1 + i
        top = ws.cell(row=row, column=col, value=day if day else None)
        top.font = Font(bold=True)
        top.alignment = Alignment(horizontal="left")
        top.border = Border(top=thin, left=thin, right=thin)
        lines = BOX.get(day, []) if day else []
        bh = any("BANK HOL" in l for l in lines)
        for k in range(LINES):
            c = ws.cell(row=row + 1 + k, column=col, value=lines[k] if k < len(lines) else None)
            c.alignment = Alignment(wrap_text=True, vertical="top")
            c.border = Border(left=thin, right=thin, bottom=thin if k == LINES - 1 else None)
            if (day, k) in STRUCK:
                c.font = Font(strike=True, color="808080")
            if k < len(lines) and "A/L" in lines[k]:
                c.fill = YEL
            elif bh:
                c.fill = BHF
            elif i >= 5:
                c.fill = WKND
        if bh:
            top.fill = BHF
        elif i >= 5:
            top.fill = WKND
    row += 1 + LINES
row += 1
ws.cell(row=row, column=1, value="KEY: A/L = annual leave (yellow)   O/T = overtime   Struck through = moved/cancelled")
ws.cell(row=row + 1, column=1, value="Solihull Dental Care carpets 30th moved to May - client request")
for i in range(7):
    ws.column_dimensions[chr(65 + i)].width = 30
ws.page_setup.orientation = "landscape"
ws.oddFooter.center.text = "Page &P of &N"
wb.properties.created = datetime.datetime(2025, 3, 24, 10, 0)
wb.properties.modified = datetime.datetime(2025, 4, 11, 14, 20)
wb.save(OUT)
