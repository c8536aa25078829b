#!/usr/bin/python3
# Lakeshore Property Services, Toronto: winter month calendars, a tab per month (Excel).
import calendar, datetime as dt
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

thin = Side(style="thin", color="FF404040")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
snow = PatternFill("solid", fgColor="FFDDEBF7")
hol = PatternFill("solid", fgColor="FFF8CBAD")

def std(day):
    lv = "LV: Dev, Marco, Ana"
    ye = "YE: Lou, Kwame, JM"
    et = "ETB: Sophie, Omar"
    sh = "Shop/dispatch: Brian, Tanya"
    return [lv, ye, et, sh]

JAN = {1: ["NEW YEAR'S DAY - office closed", "(standby: Dev, Lou)"]}
for d in range(4, 30):
    if dt.date(2027, 1, d).weekday() < 5:
        JAN[d] = std(d)
for d in (7, 19, 26):
    JAN[d] = ["SNOW - ALL ON ROUTES", "salt 3am, plows 4am"]
JAN[11] = ["Sophie - vacation Jan 11-15", "LV: Dev, Marco, Ana", "YE: Lou, Kwame, JM", "ETB: Omar", "Shop/dispatch: Brian, Tanya"]
for d in (12, 14, 15):
    JAN[d] = ["LV: Dev, Marco, Ana", "YE: Lou, Kwame, JM", "ETB: Omar", "Shop/dispatch: Brian, Tanya"]
JAN[13] = ["LV: Dev, Marco, Ana", "YE: Lou, Kwame, JM", "ETB: Sophie, Omar", "Shop/dispatch: Brian, Tanya"]
JAN[16] = ["SNOW (Sat) - routes: Dev, Marco, Lou, Kwame"]
JAN[21] = ["LV: Dev, Marco, Ana", "YE: Lou, Kwame, JM", "ETB: Sophie, Omar", "Shop/dispatch: Brian"]
JAN[28] = ["LV: Dev, Marco, Ana, Kwame (boiler swap)", "YE: Lou, Kwame, JM", "ETB: Sophie, Omar", "Shop/dispatch: Brian, Tanya"]
JAN[29] = std(29)
DEC = {d: std(d) for d in range(1, 24) if dt.date(2026, 12, d).weekday() < 5}
DEC[24] = ["Half day - office closes noon"]
DEC[25] = ["CHRISTMAS"]; DEC[28] = ["shutdown"]; DEC[29] = ["shutdown"]; DEC[30] = ["shutdown"]
DEC[31] = ["LV: Dev, Marco", "Shop/dispatch: Brian"]

def month(ws, y, m, boxes, snowdays=(), holdays=()):
    ws.merge_cells("A1:G1")
    ws["A1"] = f"LAKESHORE PROPERTY SERVICES - {calendar.month_name[m].upper()} {y}"
    ws["A1"].font = Font(bold=True, size=14)
    ws["A2"] = "LV = Liberty Village condos   YE = Yonge & Eglinton towers   ETB = Etobicoke plazas   JM = Jean-Marc"
    for i, n in enumerate(["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]):
        c = ws.cell(row=3, column=1 + i, value=n)
        c.font = Font(bold=True); c.alignment = Alignment(horizontal="center"); c.border = box
        ws.column_dimensions["ABCDEFG"[i]].width = 30
    r = 4
    for week in calendar.Calendar(0).monthdayscalendar(y, m):
        for i, d in enumerate(week):
            c = ws.cell(row=r, column=1 + i)
            c.border = box
            c.alignment = Alignment(wrap_text=True, vertical="top")
            if d:
                c.value = "\n".join([str(d)] + boxes.get(d, []))
                if d in snowdays: c.fill = snow
                if d in holdays: c.fill = hol
        ws.row_dimensions[r].height = 88
        r += 1
    return r

wb = Workbook()
w0 = wb.active
w0.title = "Dec 2026"
month(w0, 2026, 12, DEC, holdays=(25,))
w1 = wb.create_sheet("Jan 2027")
r = month(w1, 2027, 1, JAN, snowdays=(7, 16, 19, 26), holdays=(1,))
w1.cell(row=r + 1, column=1, value="Blue = snow event (everyone on routes unless noted). Weekends: plow standby rota posted in the shop.")
w2 = wb.create_sheet("Feb 2027")
month(w2, 2027, 2, {15: ["FAMILY DAY"]}, holdays=(15,))
wb.active = 1
wb.save("Winter calendars 2026-27.xlsx")
