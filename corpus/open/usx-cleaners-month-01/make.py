# El Paso house-cleaning company - February month calendar (bilingual), Excel
import calendar, datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "February 2027 Calendar - Sparkle Casa.xlsx"
PINK = PatternFill("solid", fgColor="FCE4D6")
GREY = PatternFill("solid", fgColor="E7E6E6")
thin = Side(style="thin", color="C00000")
T1, T2, T3, T4 = "Lupe & Irma", "Yesenia & Rocío", "Araceli & Norma", "Paty & Gaby"
JOH, PAT, RAM, DEN, BNB, COH, HOA, OFI = ("Johnson (Kern Place)", "Dr. Patel (Coronado)", "Ramirez (Upper Valley)",
                                          "Westside Dental (office)", "Sunset Heights B&B", "Cohen (Rim Rd)",
                                          "Franklin Mountain HOA clubhouse", "Office / lavandería")
WEEK = {0: [(T1, JOH), (T2, PAT), (T3, DEN), (T4, BNB), ("Marisela", RAM)],
        1: [(T1, COH), (T2, RAM), (T3, HOA), (T4, BNB), ("Marisela", OFI)],
        2: [(T1, PAT), (T2, JOH), (T3, DEN), (T4, BNB), ("Marisela", COH)],
        3: [(T1, RAM), (T2, COH), (T3, HOA), (T4, BNB), ("Marisela", OFI)],
        4: [(T1, JOH), (T2, PAT), (T3, DEN), (T4, BNB), ("Marisela", RAM)]}


def box(day):
    d = datetime.date(2027, 2, day)
    wd = d.weekday()
    if wd == 6:
        return ["CERRADO / closed"]
    if wd == 5:
        who = "Paty" if 15 <= day <= 19 else T4
        return [f"{who} – {BNB} (turnover)", "everyone else off / los demás descansan"]
    L = [list(x) for x in WEEK[wd]]
    extra = []
    if 15 <= day <= 19 and day != 17:
        L[3][0] = "Paty"
    if day == 2:
        extra.append("Rocío – sick / enferma")
    if day == 5:
        L = L[:4]
    if day == 10:
        extra.append("Lupe – Move-out 5512 Tiger Eye 9am")
    if day == 12:
        L[2] = [T3, HOA + " (deep clean)"]
        extra.append(f"{DEN} – NEED 2")
    if day == 19:
        L[2][0] = "Araceli"
    if day == 23:
        extra.append(f"Irma – {RAM}")
    if day == 25:
        L[2] = [T3, OFI]
        extra.append("HOA clubhouse – cancelled (HOA event)")
    if day == 26:
        extra.append("Move-out 9440 Desert Willow – ???")
    if day == 15:
        extra.append("Presidents' Day – OPEN / abierto")
    return [f"{a} – {b}" for a, b in L] + extra


def stable(path, when=(2027, 1, 29, 15, 30, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
ws = wb.active
ws.title = "Feb 2027"
ws["A1"] = "SPARKLE CASA CLEANING — FEBRUARY / FEBRERO 2027"
ws["A1"].font = Font(bold=True, size=15)
ws["A2"] = "Gaby – vacation 2/15 – 2/19 (Juárez)  ·  Teams: Lupe & Irma · Yesenia & Rocío · Araceli & Norma · Paty & Gaby · Marisela (floater)"
for j, n in enumerate(["Sun / Dom", "Mon / Lun", "Tue / Mar", "Wed / Mié", "Thu / Jue", "Fri / Vie", "Sat / Sáb"]):
    c = ws.cell(row=4, column=1 + j, value=n)
    c.font = Font(bold=True); c.fill = PINK; c.alignment = Alignment(horizontal="center")
    ws.column_dimensions["ABCDEFG"[j]].width = 34
LINES = 7
r = 5
for week in calendar.Calendar(6).monthdayscalendar(2027, 2):
    for j, day in enumerate(week):
        ws.cell(row=r, column=1 + j, value=day or None).font = Font(bold=True)
        lines = box(day) if day else []
        for k in range(LINES):
            ws.cell(row=r + 1 + k, column=1 + j, value=lines[k] if k < len(lines) else None).font = Font(size=9)
        for k in range(LINES + 1):
            c = ws.cell(row=r + k, column=1 + j)
            if j == 0:
                c.fill = GREY
            c.border = Border(left=thin, right=thin, top=thin if k == 0 else None, bottom=thin if k == LINES else None)
    r += LINES + 1
ws.cell(row=r + 1, column=1, value="Office (915) 555-0170 · Mariana. Supplies pickup Mondays 7:30 am.")
wb.properties.creator = "Mariana"
wb.properties.created = datetime.datetime(2027, 1, 20, 9, 0, 0)
wb.properties.modified = datetime.datetime(2027, 1, 29, 15, 30, 0)
wb.save(OUT)
stable(OUT)
