# Pizarrón de obras de plomería (Puebla) - una pestaña por semana (la actual y la anterior) - Excel
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "PIZARRON PLOMERIA 2026.xlsx"
FEST = PatternFill("solid", fgColor="F4B084")
PAUSA = PatternFill("solid", fgColor="D9D9D9")
HEAD = PatternFill("solid", fgColor="9BC2E6")
thin = Side(style="thin", color="808080")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
CLI, VIS, JUA, CAS, TAL, PLA = ("Clínica del Sur (Av. 31 Poniente)", "Fracc. La Vista – casa 34", "Edificio Juárez 2501 – bajantes",
                                "Restaurante La Casona del Alto", "Taller", "Plaza Dorada – locales")


def stable(path, when=(2026, 5, 2, 14, 0, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


def hoja(wb, title, rango, days, fest_idx, fest_text, rows, notas):
    ws = wb.create_sheet(title)
    ws["A1"] = "PLOMERÍA Y GAS ANGELÓPOLIS — PIZARRÓN DE OBRAS"
    ws["A1"].font = Font(bold=True, size=13)
    ws["A2"] = rango
    for j, h in enumerate(["OBRA"] + days):
        c = ws.cell(row=4, column=1 + j, value=h)
        c.font = Font(bold=True); c.fill = HEAD; c.border = BOX; c.alignment = Alignment(horizontal="center", wrap_text=True)
    r = 5
    for name, cells in rows:
        ws.cell(row=r, column=1, value=name).font = Font(bold=True)
        if isinstance(cells, str):
            for j in range(len(days)):
                if j != fest_idx:
                    c = ws.cell(row=r, column=2 + j, value=cells if j == 0 else None)
                    c.fill = PAUSA
        else:
            k = 0
            for j in range(len(days)):
                if j == fest_idx:
                    continue
                c = ws.cell(row=r, column=2 + j, value=cells[k])
                c.alignment = Alignment(wrap_text=True, vertical="top")
                k += 1
        for col in range(1, len(days) + 2):
            ws.cell(row=r, column=col).border = BOX
        r += 1
    c = ws.cell(row=5, column=2 + fest_idx, value=fest_text)
    ws.merge_cells(start_row=5, start_column=2 + fest_idx, end_row=r - 1, end_column=2 + fest_idx)
    c.fill = FEST; c.font = Font(bold=True)
    c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True, text_rotation=90)
    r += 1
    for t in notas:
        ws.cell(row=r, column=1, value=t)
        r += 1
    ws.column_dimensions["A"].width = 36
    for col in "BCDEFG":
        ws.column_dimensions[col].width = 24
    return ws


wb = Workbook()
wb.remove(wb.active)
hoja(wb, "Sem 27 abr", "Semana del 27 de abril al 2 de mayo de 2026",
     ["Lun 27", "Mar 28", "Mié 29", "Jue 30", "Vie 1", "Sáb 2"], 4, "1 DE MAYO\nDÍA DEL TRABAJO",
     [(CLI, ["Tuto, Bernardo", "Tuto, Bernardo", "Tuto, Bernardo", "Tuto, Bernardo", "Tuto"]),
      (VIS, ["Ciro, Darío", "Ciro, Darío", "Ciro, Darío", "Ciro, Darío", "Darío"]),
      (JUA, ["Efrén, Fausto", "Efrén, Fausto", "Efrén, Fausto, Germán", "Efrén, Fausto", "Efrén"]),
      (CAS, ["Germán, Hilario", "Germán, Hilario", "Germán, Hilario", "Germán", "Germán"]),
      (TAL, ["Ismael", "Ismael", "Ismael", "Ismael, Hilario", "Ismael"]),
      (PLA, ["Bernardo (mañana)", "Fausto", None, None, None])],
     ["Sábado 2 medio día: descansan Bernardo, Ciro, Fausto, Hilario."])
hoja(wb, "Sem 4 may", "Semana del 4 al 9 de mayo de 2026",
     ["Lun 4", "Mar 5", "Mié 6", "Jue 7", "Vie 8", "Sáb 9\n(medio día)"], 1, "5 DE MAYO\nBATALLA DE PUEBLA\n(no se trabaja)",
     [(CLI, ["Tuto, Bernardo", "igual", "Tuto, Bernardo", "Tuto, Bernardo", "Tuto"]),
      (VIS, ["Ciro, Darío", "Ciro, Darío", "Ciro (mañana)", "Ciro, Darío", "Darío"]),
      (JUA, ["Efrén, Fausto\n+ Tubos y Conexiones Angelópolis (sub)", "Efrén, Fausto", "Efrén, Fausto, Darío", "Efrén, Fausto", "Efrén"]),
      (CAS, ["Germán", "Germán, Hilario", "Germán, Hilario", "Germán, Hilario", "Germán"]),
      (TAL, ["Hilario, Ismael", "Ismael", "Ismael, Ciro (tarde)", "Ismael", "Ismael"]),
      (PLA, "EN PAUSA – sin permiso de la administración de la plaza")],
     ["Sábado 9 medio día: descansan Bernardo, Ciro, Fausto, Hilario.",
      "Personal: Arturo Pérez (Tuto), Bernardo Cortés, Ciro Vázquez, Darío Flores, Efrén Galicia, Fausto Huerta, Germán Ibáñez, Hilario Luna, Ismael Morales.",
      "Gas LP Clínica: prueba de hermeticidad el jueves 7 con la unidad verificadora."])
wb.active = 1
wb.properties.creator = "Rocío (oficina)"
wb.properties.created = datetime.datetime(2026, 1, 5, 9, 0, 0)
wb.properties.modified = datetime.datetime(2026, 5, 2, 14, 0, 0)
wb.save(OUT)
stable(OUT)
