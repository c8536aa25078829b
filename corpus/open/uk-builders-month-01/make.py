# Builder, Exeter: August planner in Excel - a week per band: day numbers, jobs cell, an "Off" strip
import calendar, datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "August 2027 planner.xlsx"
TO, HV, EX, CR, ST = "Topsham ext", "Heavitree loft", "Exmouth cafe", "Crediton barn", "St Thomas garage conv"
def L(job, names): return job + " - " + names
JOBS, OFF = {}, {}
for d in (2, 3, 4, 5, 6):
    JOBS[d] = [L(TO, "Tony, Graham, Jake"), L(HV, "Shaun, Lee, Ryan"), L(EX, "Wayne")]
JOBS[4].append(L(HV, "Pete sparky (sub)"))
for d in (9, 10, 11, 12, 13):
    JOBS[d] = [L(TO, "Graham, Jake"), L(HV, "Shaun, Lee, Ryan"), L(EX, "Wayne, Tony")]
OFF[13] = "Tony dentist 2pm"
for d in (16, 17, 18, 19, 20):
    JOBS[d] = [L(TO, "Tony, Jake"), L(HV, "Shaun, Ryan"), L(EX, "Wayne")]
    OFF[d] = "Graham, Lee (hol)"
JOBS[18] = [L(TO, "Tony, Jake"), L(HV, "Shaun, Ryan, Lee"), L(EX, "Wayne")]
for d in (23, 24, 25, 26, 27):
    JOBS[d] = [L(CR, "Tony, Graham, Jake"), L(HV, "Shaun, Lee"), L(EX, "Wayne, Ryan")]
JOBS[23][0] += " (START)"
JOBS[24].append(L(HV, "DPC Roofing (sub)"))
JOBS[25].append(L(HV, "DPC Roofing (sub)"))
JOBS[26] = [L(CR, "Tony, Graham"), L(HV, "Shaun, Lee"), L(EX, "Wayne, Ryan")]
JOBS[27] = [L(CR, "Tony, Graham, Jake"), L(HV, "Shaun, Lee"), L(EX, "Wayne, Ryan, Shaun")]
JOBS[30] = ["BANK HOLIDAY"]
JOBS[31] = [L(CR, "Tony, Graham, Jake"), L(HV, "Shaun, Lee, Ryan"), L(EX, "Wayne"), L(ST, "TBC (starts 31st)")]

thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
wb = Workbook()
ws = wb.active
ws.title = "Aug 27"
ws["A1"] = "DART VALLEY BUILDERS - AUGUST 2027"
ws["A1"].font = Font(bold=True, size=14)
for i, d in enumerate(["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]):
    c = ws.cell(row=3, column=2 + i, value=d)
    c.font = Font(bold=True)
    c.alignment = Alignment(horizontal="center")
r = 4
for week in calendar.Calendar(0).monthdayscalendar(2027, 8):
    first = next(x for x in week if x)
    mon = datetime.date(2027, 8, first) - datetime.timedelta(days=week.index(first))
    ws.cell(row=r, column=1, value="w/c " + mon.strftime("%d/%m")).font = Font(italic=True)
    ws.cell(row=r + 2, column=1, value="Off:").font = Font(bold=True)
    for i, day in enumerate(week):
        col = 2 + i
        n = ws.cell(row=r, column=col, value=day or None)
        n.font = Font(bold=True)
        j = ws.cell(row=r + 1, column=col, value="\n".join(JOBS.get(day, [])) if day else None)
        j.alignment = Alignment(wrap_text=True, vertical="top")
        o = ws.cell(row=r + 2, column=col, value=OFF.get(day) if day else None)
        for c in (n, j, o):
            c.border = box
            if not day:
                c.fill = PatternFill("solid", fgColor="BFBFBF")
            elif i >= 5:
                c.fill = PatternFill("solid", fgColor="F2F2F2")
            elif day == 30:
                c.fill = PatternFill("solid", fgColor="F8CBAD")
        if day and OFF.get(day):
            o.fill = PatternFill("solid", fgColor="FFFF00")
    ws.row_dimensions[r + 1].height = 75
    r += 3
r += 1
ws.cell(row=r, column=1, value="Topsham = Mr & Mrs Crane, 3 Ferry Rd.  Heavitree = loft, 41 Regents Pk.  Exmouth = Seafront cafe refit.  "
                               "Crediton = barn conversion, Uton.  St Thomas = garage conversion, 8 Cowick St.")
ws.cell(row=r + 1, column=1, value="Pete = electrician, sub.  DPC Roofing = sub (Velux + dormer cheeks).")
ws.column_dimensions["A"].width = 10
for i in range(7):
    ws.column_dimensions[chr(66 + i)].width = 30
wb.properties.created = datetime.datetime(2027, 7, 26, 9, 0)
wb.properties.modified = datetime.datetime(2027, 8, 9, 7, 30)
wb.save(OUT)
