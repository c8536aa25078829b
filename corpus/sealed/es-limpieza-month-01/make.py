# Calendario de agosto - limpieza de apartamentos turísticos y oficinas (Palma) - Excel
import calendar, datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "AGOST 2027 - quadrant neteja.xlsx"
AZUL = PatternFill("solid", fgColor="DDEBF7")
FEST = PatternFill("solid", fgColor="FFE699")
thin = Side(style="thin", color="2F5597")
LIBRE = {"Cati": 0, "Marga": 1, "Xisca": 2, "Tonina": 3, "Joana": 4, "Aina": 6, "Pilar": 6, "Rosa": 6}
VAC = {"Marga": range(9, 23), "Joana": range(23, 32)}


def box(day):
    d = datetime.date(2027, 8, day)
    wd = d.weekday()
    def on(p):
        return LIBRE[p] != wd and day not in VAC.get(p, ())
    cm = [p for p in ("Cati", "Marga", "Xisca") if on(p) or (p == "Marga" and day == 18)]
    hp = [p for p in ("Tonina", "Joana", "Aina") if on(p) and not (p == "Aina" and day == 27)]
    va_days = wd in (0, 2, 5)
    pr = [p for p in ("Pilar", "Rosa") if on(p)]
    lines = []
    if day == 14:
        cm = cm + pr
        lines.append("CM: " + ", ".join(cm) + " (ola de entradas)")
    else:
        if not va_days:
            cm = cm + pr
        lines.append("CM: " + ", ".join(cm))
    lines.append("HP: " + ", ".join(hp))
    if day == 14:
        lines.append("VA: salida/entrada – ¿?")
    elif va_days and pr:
        lines.append("VA: " + ", ".join(pr))
    if wd < 5:
        lines.append("OF: Fátima, Yolanda")
    lib = [p for p in LIBRE if LIBRE[p] == wd and day not in VAC.get(p, ())]
    if wd >= 5:
        lib += ["Fátima", "Yolanda"]
    if lib:
        lines.append("Libres: " + ", ".join(lib))
    if day == 15:
        lines.insert(0, "ASUNCIÓN – festivo (se trabaja, pago doble)")
    return lines


def stable(path, when=(2027, 7, 30, 11, 0, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
ws = wb.active
ws.title = "Agosto"
ws["A1"] = "NETEJA ILLA, S.L. — CUADRANTE AGOSTO 2027"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "CM = Apartamentos Cala Major · HP = Hostal Portixol · VA = Villas Port d'Andratx (Sra. Müller, lunes, miércoles y sábados) · OF = Oficinas Passeig Mallorca 18"
ws["A3"] = "Vacaciones: Marga del 9 al 22 · Joana del 23 al 31"
for j, n in enumerate(["LUNES", "MARTES", "MIÉRCOLES", "JUEVES", "VIERNES", "SÁBADO", "DOMINGO"]):
    c = ws.cell(row=5, column=1 + j, value=n)
    c.font = Font(bold=True); c.fill = AZUL; c.alignment = Alignment(horizontal="center")
    ws.column_dimensions["ABCDEFG"[j]].width = 33
LINES = 6
r = 6
for week in calendar.Calendar(0).monthdayscalendar(2027, 8):
    for j, day in enumerate(week):
        ws.cell(row=r, column=1 + j, value=day or None).font = Font(bold=True)
        lines = box(day) if day else []
        for k in range(LINES):
            ws.cell(row=r + 1 + k, column=1 + j, value=lines[k] if k < len(lines) else None).font = Font(size=9)
        for k in range(LINES + 1):
            c = ws.cell(row=r + k, column=1 + j)
            if day == 15:
                c.fill = FEST
            c.border = Border(left=thin, right=thin, top=thin if k == 0 else None, bottom=thin if k == LINES else None)
    r += LINES + 1
r += 1
for t in ["Personal: Catalina Pons (Cati), Margalida Bauzà (Marga), Francisca Vidal (Xisca), Antònia Sastre (Tonina), Joana Mas,",
          "Aina Riera, Pilar Gómez, Rosa Torres, Fátima El Amrani, Yolanda Ruiz.",
          "Sábados: salidas 10:00, entradas desde las 15:00. Furgoneta: Pilar."]:
    ws.cell(row=r, column=1, value=t)
    r += 1
wb.properties.creator = "Bel (oficina)"
wb.properties.created = datetime.datetime(2027, 7, 20, 9, 0, 0)
wb.properties.modified = datetime.datetime(2027, 7, 30, 11, 0, 0)
wb.save(OUT)
stable(OUT)
