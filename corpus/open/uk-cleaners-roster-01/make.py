# Contract cleaning company, Leeds: fortnight staff roster with site codes, Excel
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Roster FC 29.06.26.xlsx"
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
START = datetime.date(2026, 6, 29)
DAYS = [START + datetime.timedelta(days=i) for i in range(14)]
FILLS = {"H": "FFFF00", "S": "FF8B8B", "TR": "9BC2E6", "X": "BFBFBF"}
WKND = PatternFill("solid", fgColor="F2F2F2")
# name, contract hrs, 14 cells (Mon 29/06 .. Sun 12/07), '.' = blank
STAFF = [
    ("HH - HALCYON HOUSE (EVENINGS)", None, None),
    ("Agnieszka W.", 15, "HH HH HH HH HH . . HH HH HH HH HH . ."),
    ("Precious M.", 15, "HH HH HH HH HH . . HH . HH HH HH . ."),
    ("Sandra H.", 15, "HH HH HH H H . . HH HH HH HH HH . ."),
    ("Farida B.", 15, "HH HH HH HH HH . . HH HH S S HH . ."),
    ("Olena K.", 15, "HH HH HH HH HH . . HH HH HH/TL HH HH . ."),
    ("Debbie F.", 12, ". HH HH HH X . . HH HH HH HH X . ."),
    ("Maria S.", 15, "HH HH HH HH HH . . HH HH HH HH . . ."),
    ("Carol S.", 15, "HH HH HH HH HH . . HH HH HH HH HH . ."),
    ("CP - CROWN POINT RETAIL (EARLIES)", None, None),
    ("Tracey D.", 18, "CP CP CP CP CP CP . CP CP CP CP CP CP ."),
    ("Ruth A.", 15, "CP CP CP/WR CP CP . . CP CP CP CP CP . ."),
    ("Gloria M.", 15, "CP CP CP CP CP . . CP CP CP CP CP . ."),
    ("Zofia N.", 9, "CP X CP X CP . . CP X CP X CP . ."),
    ("Yvonne B.", 15, "CP CP CP CP CP . . H H H H H . ."),
    ("Hassan A.", 15, "CP CP CP CP CP . . CP CP CP TR CP . ."),
    ("Jean P.", 30, "CP/HH CP/HH CP/HH CP/HH CP/HH . . CP/HH CP/HH CP/HH CP/HH CP/HH . ."),
    ("Mihai P.", 40, "CP/KB CP/KB CP/KB CP/KB CP/KB . . CP/KB CP/KB CP/KB CP/KB CP/KB . ."),
    ("KB - KIRKSTALL BREWERY APTS (DAYS)", None, None),
    ("Kevin R.", 25, "KB KB KB KB KB . . KB KB KB KB KB . ."),
    ("Shazia I.", 25, "KB KB KB KB KB . . KB KB KB KB KB . ."),
    ("Paula G.", 25, "KB KB KB KB KB . . KB KB H KB KB . ."),
    ("Ade B.", 25, "KB KB KB KB KB . . KB KB KB KB KB KB ."),
    ("Lynn C.", 15, "KB X KB X KB . . KB X KB X KB . ."),
    ("Daniel O.", 37.5, "WR/KB WR/KB WR/KB WR/KB WR/KB . . WR/KB WR/KB WR/KB WR/KB WR/KB . ."),
    ("TL - THORPE PARK UNIT 4 (EVENINGS)", None, None),
    ("Sharon L.", 15, "TL TL TL TL TL . . TL TL TL H H . ."),
    ("Bogdan I.", 15, "TL TL TL TL TL . . TL TL TL S TL . ."),
    ("Karen B.", 12, "TL TL TL X TL . . TL TL TL X TL . ."),
    ("Emeka O.", 15, "TL TL TL TL TL . . TL TL TL H H . ."),
    ("WR - WHITEHALL RIVERSIDE DENTAL (EARLIES)", None, None),
    ("Joyce A.", 12.5, "WR WR WR WR WR . . WR WR WR WR WR . ."),
    ("Tomasz Z.", 12.5, "WR WR WR WR WR . . WR WR WR WR . . ."),
    ("Bernie K.", 12.5, "WR WR WR WR WR . . WR WR WR WR H . ."),
    ("Nadia R.", 12.5, "WR WR WR WR WR . . WR WR WR WR WR . ."),
    ("SUPERVISORS / RELIEF", None, None),
    ("Lorraine H. (Sup)", 37.5, "MOB MOB MOB MOB MOB . . MOB MOB MOB MOB MOB . ."),
    ("Kamal H. (Sup)", 37.5, "MOB MOB MOB MOB MOB . . MOB MOB MOB MOB MOB . ."),
    ("Jade P. (relief)", 0, "X X X HH HH . . X X X X X . ."),
    ("Rafal M. (relief)", 0, "X X X X X . . CP CP CP CP CP . ."),
    ("ClearSky Windows (sub)", None, ". . . . . HH . . . . . . KB ."),
]
LEGEND = [
    ("HH", "Halcyon House, Wellington St - evenings 17:30-20:30"),
    ("CP", "Crown Point Retail Park units - earlies 06:00-09:00"),
    ("KB", "Kirkstall Brewery Apartments, common areas - days 09:30-14:30"),
    ("TL", "Thorpe Park Leeds Unit 4 - evenings 18:00-21:00"),
    ("WR", "Whitehall Riverside Dental Group - earlies 06:00-08:30"),
    ("MOB", "Mobile supervisor - site checks"),
    ("H", "Holiday"), ("S", "Sick"), ("TR", "Training"), ("X", "Not working (contracted days only)"),
]
wb = Workbook()
ws = wb.active
ws.title = "Roster"
ws["A1"] = "AIREDALE COMMERCIAL CLEANING - STAFF ROSTER"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Fortnight commencing 29/06/2026"
ws["A2"].font = Font(bold=True)
# month row, weekday row, day-number row
ws.cell(row=4, column=3, value="June")
ws.merge_cells(start_row=4, start_column=3, end_row=4, end_column=4)
ws.cell(row=4, column=5, value="July")
ws.merge_cells(start_row=4, start_column=5, end_row=4, end_column=16)
for c in (3, 5):
    ws.cell(row=4, column=c).font = Font(bold=True)
    ws.cell(row=4, column=c).alignment = Alignment(horizontal="center")
ws.cell(row=6, column=1, value="Name").font = Font(bold=True)
ws.cell(row=6, column=2, value="Contr. hrs").font = Font(bold=True)
for i, d in enumerate(DAYS):
    w = ws.cell(row=5, column=3 + i, value="MTWTFSS"[d.weekday()])
    n = ws.cell(row=6, column=3 + i, value=d.day)
    for c in (w, n):
        c.font = Font(bold=True)
        c.alignment = Alignment(horizontal="center")
        if d.weekday() >= 5:
            c.fill = WKND
ws.cell(row=6, column=17, value="Notes").font = Font(bold=True)
NOTES = {"Gloria M.": "Hospital appt Tue 07/07 (all day)", "Jade P. (relief)": "Covering Sandra Thu/Fri wk 1",
         "Rafal M. (relief)": "Covering Yvonne wk 2", "Karen B.": "Thursdays off", "Shazia I.": "A/L Mon 06/07 (booked)"}
r = 7
for name, hrs, cells in STAFF:
    if cells is None:
        c = ws.cell(row=r, column=1, value=name)
        c.font = Font(bold=True, color="FFFFFF")
        for col in range(1, 18):
            ws.cell(row=r, column=col).fill = PatternFill("solid", fgColor="375623")
        r += 1
        continue
    ws.cell(row=r, column=1, value=name).border = box
    ws.cell(row=r, column=2, value=hrs).border = box
    for i, v in enumerate(cells.split()):
        v = None if v == "." else v
        c = ws.cell(row=r, column=3 + i, value=v)
        c.border = box
        c.alignment = Alignment(horizontal="center")
        if v in FILLS:
            c.fill = PatternFill("solid", fgColor=FILLS[v])
        elif DAYS[i].weekday() >= 5:
            c.fill = WKND
    if name in NOTES:
        ws.cell(row=r, column=17, value=NOTES[name])
    r += 1
r += 1
ws.cell(row=r, column=1, value="UNCOVERED").font = Font(bold=True, color="C00000")
ws.cell(row=r, column=13, value="TL eve - NO COVER").font = Font(bold=True, color="C00000")
r += 2
ws.cell(row=r, column=1, value="KEY").font = Font(bold=True)
for k, (code, txt) in enumerate(LEGEND, 1):
    a = ws.cell(row=r + k, column=1, value=code)
    if code in FILLS:
        a.fill = PatternFill("solid", fgColor=FILLS[code])
    ws.cell(row=r + k, column=2, value=txt)
ws.column_dimensions["A"].width = 36
ws.column_dimensions["B"].width = 10
for i in range(14):
    ws.column_dimensions[ws.cell(row=1, column=3 + i).column_letter].width = 8
ws.column_dimensions["Q"].width = 34
ws.freeze_panes = "C7"
ws.page_setup.orientation = "landscape"
wb.properties.created = datetime.datetime(2026, 6, 22, 11, 0)
wb.properties.modified = datetime.datetime(2026, 6, 30, 16, 12)
wb.save(OUT)
