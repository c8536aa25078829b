# Planificación mensual de Jardines del Norte (Madrid) - calendario de lunes a viernes por equipos - Excel
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Planificacion MAYO 2026.xlsx"
VERDE = PatternFill("solid", fgColor="C6EFCE")
ROJO = PatternFill("solid", fgColor="FFC7CE")
AZUL = PatternFill("solid", fgColor="DDEBF7")
thin = Side(style="thin", color="7F7F7F")
A = {0: "Monteclaro", 1: "La Moraleja", 2: "Monteclaro", 3: "La Moraleja", 4: "Monteclaro"}
B = {0: "Arturo Soria 320", 1: "Ciudad Lineal", 2: "Los Peñascales", 3: "Arturo Soria 320", 4: "Ciudad Lineal"}
MES = "may"


def box(day):
    d = datetime.date(2026, 5, day)
    wd = d.weekday()
    if day == 1:
        return ["FIESTA DEL TRABAJO"]
    if day == 15:
        return ["SAN ISIDRO — fiesta en Madrid"]
    if day == 12:
        return ["LLUVIA — no se trabajó", "(se recupera el sábado 16 con voluntarios)"]
    L = [f"A: {A[wd]}"]
    if 18 <= day <= 22 and day != 19:
        L.append(f"B (solo David): {B[wd]}")
    else:
        L.append(f"B: {B[wd]}")
    if day == 29:
        L.append("C: Rubén – Monteclaro (riego)")
    else:
        L.append("C: Chalet Pozuelo (riego)" if day < 15 else "C: Monteclaro (riego)")
    if day in (25, 26):
        L.append("Poda (solo Jesús): Alcobendas" if wd < 4 else "Poda (solo Jesús): nave – afilar")
    elif day == 11:
        L.append("Poda (solo Marcos): Ayto. Alcobendas")
    else:
        L.append("Poda: Ayto. Alcobendas" if wd < 4 else "Poda: nave – motosierras")
    extra = {6: "Iván con C", 7: "Iván con C", 11: "Jesús: curso fitosanitarios (todo el día)",
             25: "Marcos: baja", 26: "Marcos: baja", 27: "Sergio también a poda (Alcobendas)",
             28: "Colegio Los Peñascales – desbroce urgente (¿quién?)"}
    if day in extra:
        L.append(extra[day])
    return L


def stable(path, when=(2026, 5, 13, 8, 40, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
ws = wb.active
ws.title = "MAYO"
ws["A1"] = "JARDINES DEL NORTE, S.L. — Planificación MAYO 2026"
ws["A1"].font = Font(bold=True, size=14)
leg = ["Equipo A (mantenimiento): Luis Moreno, Sergio Blanco, Iván Delgado",
       "Equipo B (comunidades): Carmen Ortega, David Rubio",
       "Equipo C (riego): Rubén Castro, Álvaro Núñez",
       "Poda (arbolado): Jesús Prieto, Marcos León",
       "Vacaciones: Carmen del 18 al 22"]
for i, t in enumerate(leg):
    ws.cell(row=2 + i, column=1, value=t)
for j, n in enumerate(["LUNES", "MARTES", "MIÉRCOLES", "JUEVES", "VIERNES"]):
    c = ws.cell(row=8, column=1 + j, value=n)
    c.font = Font(bold=True); c.fill = VERDE; c.alignment = Alignment(horizontal="center")
    ws.column_dimensions["ABCDE"[j]].width = 36
weeks = [[None, None, None, None, 1], [4, 5, 6, 7, 8], [11, 12, 13, 14, 15], [18, 19, 20, 21, 22], [25, 26, 27, 28, 29]]
LINES = 5
r = 9
for wk in weeks:
    for j, day in enumerate(wk):
        top = ws.cell(row=r, column=1 + j, value=f"{day} {MES}" if day else None)
        top.font = Font(bold=True)
        lines = box(day) if day else []
        for k in range(LINES):
            c = ws.cell(row=r + 1 + k, column=1 + j, value=lines[k] if k < len(lines) else None)
            if day in (1, 15):
                c.fill = ROJO
            elif day == 12:
                c.fill = AZUL
        if day in (1, 15):
            top.fill = ROJO
        elif day == 12:
            top.fill = AZUL
        for k in range(LINES + 1):
            ws.cell(row=r + k, column=1 + j).border = Border(left=thin, right=thin,
                                                              top=thin if k == 0 else None, bottom=thin if k == LINES else None)
    r += LINES + 1
r += 1
for t in ["Monteclaro = Urb. Monteclaro (Pozuelo) · La Moraleja = Parque Empresarial La Moraleja · Arturo Soria 320 y Ciudad Lineal (C/ Alcalá 400) = comunidades",
          "Los Peñascales = Colegio Los Peñascales (Las Rozas) · Chalet Pozuelo = Sr. Lafuente, instalación de riego",
          "Actualizado 13/05/2026"]:
    ws.cell(row=r, column=1, value=t)
    r += 1
wb.properties.creator = "Pilar - Jardines del Norte"
wb.properties.created = datetime.datetime(2026, 4, 24, 9, 0, 0)
wb.properties.modified = datetime.datetime(2026, 5, 13, 8, 40, 0)
wb.save(OUT)
stable(OUT)
