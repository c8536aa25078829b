# Calendario de junio - impermeabilizaciones (Aguascalientes): una celda por día con saltos de línea - Excel
import calendar, datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "calendario junio 2026.xlsx"
B, E, M, L, H, TL = ("Bodega San Francisco", "Escuela Jesús María", "Casa Sr. Medina", "Locales Av. Universidad",
                     "Hotel Posada del Rey", "Taller")
LLUVIA = PatternFill("solid", fgColor="9DC3E6")
DOMF = PatternFill("solid", fgColor="EDEDED")
thin = Side(style="thin", color="808080")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)


def plan(day):
    wk = (day - 1) // 7
    d = datetime.date(2026, 6, day)
    if d.weekday() == 6:
        return "descanso"
    if day == 11:
        return "LLUVIA\nno se pudo aplicar, nadie a obra"
    a = {}
    if wk == 0:
        a = {"Goyo": B, "Beny": B, "Cheque": E if day <= 3 else M, "Chino": E if day <= 3 else M,
             "Israel": L if day <= 5 else TL, "Fito": H}
    elif wk == 1:
        ce = M if day <= 9 else E
        a = {"Goyo": B, "Beny": B, "Cheque": ce, "Chino": ce, "Israel": H, "Fito": H}
    elif wk == 2:
        a = {"Goyo": B, "Beny": B, "Cheque": B, "Chino": B, "Israel": B, "Fito": H if day <= 17 else L}
    elif wk == 3:
        a = {"Goyo": L, "Beny": L, "Cheque": E, "Chino": E, "Israel": H, "Fito": H}
    else:
        a = {"Goyo": TL, "Beny": L, "Cheque": E, "Chino": E, "Israel": H, "Fito": H}
    extra = []
    if day == 9:
        a.pop("Chino"); extra.append("Chino: cita IMSS")
    if 22 <= day <= 27:
        a.pop("Beny")
        if day == 22:
            extra.append("Beny: vacaciones toda la semana")
    if day == 17:
        extra.append("Israel: Hotel Posada del Rey (revisión garantía)")
    if day == 29:
        a.pop("Fito")
    if day == 26:
        extra.append("Casa Sr. Medina – regresar a revisar filtración (¿quién?)")
    groups = {}
    for who, job in a.items():
        groups.setdefault(job, []).append(who)
    if day == 24:
        groups[L] = ["Goyo", "Beny"]
    lines = []
    for job, ppl in groups.items():
        names = ppl[0] if len(ppl) == 1 else ", ".join(ppl[:-1]) + (" e " if ppl[-1][0] in "IÍ" else " y ") + ppl[-1]
        lines.append(f"{names}: {job}")
    if d.weekday() == 5:
        lines.append("(sábado medio día)")
    return "\n".join(lines + extra)


def stable(path, when=(2026, 5, 29, 18, 0, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
ws = wb.active
ws.title = "Junio"
ws["A1"] = "IMPERMEABILIZACIONES Y TECHOS DEL CENTRO — JUNIO 2026"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Temporada de lluvias: si llueve en la mañana NO se aplica; avisar a la oficina 449 915 22 10"
for j, n in enumerate(["Lun", "Mar", "Mié", "Jue", "Vie", "Sáb", "Dom"]):
    c = ws.cell(row=4, column=1 + j, value=n)
    c.font = Font(bold=True); c.alignment = Alignment(horizontal="center")
    ws.column_dimensions["ABCDEFG"[j]].width = 30
r = 5
for week in calendar.Calendar(0).monthdayscalendar(2026, 6):
    for j, day in enumerate(week):
        if not day:
            continue
        c = ws.cell(row=r, column=1 + j, value=f"{day}\n{plan(day)}")
        c.alignment = Alignment(wrap_text=True, vertical="top")
        c.border = BOX
        if day == 11:
            c.fill = LLUVIA
        elif j == 6:
            c.fill = DOMF
    ws.row_dimensions[r].height = 110
    r += 1
r += 1
for t in ["Bodega San Francisco = Parque Industrial San Francisco, nave 7 (2,400 m² prefabricado)",
          "Escuela Jesús María = Primaria Benito Juárez, Jesús María (losas y bajadas)",
          "Casa Sr. Medina = Fracc. Jardines de la Asunción · Hotel Posada del Rey = azotea y cuartos de máquinas",
          "Personal: Gregorio Esparza (Goyo), Benito Romo (Beny), Ezequiel Macías (Cheque), Adrián Reyes (Chino), Israel Guerrero, Adolfo Dávila (Fito)"]:
    ws.cell(row=r, column=1, value=t)
    r += 1
wb.properties.creator = "Leticia (oficina)"
wb.properties.created = datetime.datetime(2026, 5, 25, 9, 0, 0)
wb.properties.modified = datetime.datetime(2026, 5, 29, 18, 0, 0)
wb.save(OUT)
stable(OUT)
