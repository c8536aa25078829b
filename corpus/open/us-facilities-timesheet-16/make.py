# Wasatch Facility Services - weekly time sheet (hours by building code), Excel.
import openpyxl
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "WE 1-24-26"
bold = Font(bold=True)
thin = Side(style="thin", color="FF999999")
ws["A1"] = "WASATCH FACILITY SERVICES - WEEKLY TIME"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Week ending:"
ws["B2"] = "01/24/2026"
ws["E2"] = "Approved by: ________"
ws.append([])
hdr = ["Employee", "Job / Bldg", "Sun 1/18", "Mon 1/19", "Tue 1/20", "Wed 1/21", "Thu 1/22", "Fri 1/23", "Sat 1/24", "Total"]
ws.append(hdr)
for c in ws[4]:
    c.font = bold; c.fill = PatternFill("solid", fgColor="FFDDEBF7")
    c.border = Border(bottom=thin)

GT, UM, LB, CR = "1010 Gateway Tower", "1022 U Med Plaza", "1035 SLC Library - Sugar House", "1040 Canyon Ridge HOA"
HOL, PTO, TRN = "HOL", "PTO", "TRN - OSHA 30 (UCA, offsite)"
blocks = [
    ("Olsen, Brent", [(GT, [None, None, 8, 8, 8, 8, 4]), (HOL, [None, 8, None, None, None, None, None])]),
    ("Tupou, Maria", [(LB, [None, None, 8, 8, 8, 4, None]), (UM, [None, None, None, None, None, 4, None]),
                      (HOL, [None, 8, None, None, None, None, None])]),
    ("Keller, Josh", [(GT, [None, 6, 8, 8, 8, 8, None])]),
    ("Fifita, Sione", [(UM, [None, None, 8, None, 8, 8, None]), (TRN, [None, None, None, 8, None, None, None]),
                       (HOL, [None, 8, None, None, None, None, None])]),
    ("Wall, Derek", [(CR, [None, None, 8, None, 8, 8, None]), (HOL, [None, 8, None, None, None, None, None])]),
    ("Christensen, Amy", [(UM, [None, None, 8, 8, 8, 8, None]), (PTO, [None, None, None, None, 8, None, None]),
                          (HOL, [None, 8, None, None, None, None, None])]),
    ("Ayala, Luis", [(GT, [None, None, 8, 8, 8, 8, None]), (CR, [None, None, 8, None, None, None, None]),
                     (HOL, [None, 8, None, None, None, None, None])]),
    ("Jessop, Tyler", [(CR, [None, None, 8, 8, 8, 8, None]), (HOL, [None, 8, None, None, None, None, None])]),
]
grand = [0] * 7
for emp, lines in blocks:
    first = True
    tot = [0] * 7
    for job, hrs in lines:
        ws.append([emp if first else None, job] + [h for h in hrs] + [sum(h or 0 for h in hrs)])
        first = False
        for i, h in enumerate(hrs):
            tot[i] += h or 0
    ws.append([None, "Total"] + [t or None for t in tot] + [sum(tot)])
    for c in ws[ws.max_row]:
        c.font = bold
        c.border = Border(top=thin)
    for i in range(7):
        grand[i] += tot[i]
ws.append([])
ws.append(["ALL EMPLOYEES", "Total"] + grand + [sum(grand)])
for c in ws[ws.max_row]:
    c.font = bold
ws.append([])
ws.append(["Codes: HOL = paid holiday (MLK Day Mon 1/19 - office closed)   PTO = paid time off   TRN = training"])
ws.append(["Josh covered the Gateway boiler call on MLK Day (6 hrs, holiday rate)."])
ws.column_dimensions["A"].width = 18
ws.column_dimensions["B"].width = 32
for col in "CDEFGHIJ":
    ws.column_dimensions[col].width = 9
wb.save("Timesheet WE 01-24-26.xlsx")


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
_pin("Timesheet WE 01-24-26.xlsx", "2026-01-23T23:30:00Z")
