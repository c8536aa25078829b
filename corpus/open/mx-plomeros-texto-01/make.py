# Mensajes de Don Chucho (WhatsApp de iPhone) copiados por la secretaria a un .txt - Oaxaca
OUT = "semana 2 al 7 nov - mensajes Don Chucho.txt"
TEXT = """PROGRAMA SEMANA 2 AL 7 DE NOVIEMBRE 2026  (lo que mandó Don Chucho al grupo)
Personal: Pedro Cruz, Eduardo "Lalo" Ruiz, Arturo Méndez "el Flaco", Antonio López "Toñito"

[30/10/26, 18:22:10] Don Chucho Plomería: Muchachos el lunes 2 es Día de Muertos, no se trabaja, que disfruten con su familia 🕯️💀
[30/10/26, 18:25:41] Don Chucho Plomería: Martes 3: Pedro y Toñito a la casa de la Sra. Ramírez en la Reforma (calentador). Lalo y el Flaco al Hotel Casa Antequera a cambiar la tubería de cobre
[30/10/26, 18:26:02] Don Chucho Plomería: Miércoles 4: lo mismo
[30/10/26, 18:30:15] Don Chucho Plomería: Jueves 5: Pedro al hotel con Lalo. El Flaco y Toñito a la Escuela Benito Juárez (baños de niñas)
[30/10/26, 18:31:40] Don Chucho Plomería: Viernes 6: Flaco a lo de la Sra. Ramírez 9am a revisar la fuga, luego al hotel. Lalo al Restaurante El Tule 9am a destapar drenaje. Pedro pidió el viernes
[30/10/26, 18:32:05] Don Chucho Plomería: Toñito el viernes se va conmigo por material a la Central de Abastos
[30/10/26, 18:33:12] Don Chucho Plomería: Sábado 7: Lalo y Toñito al hotel medio día, los demás descansan
[30/10/26, 18:35:50] Don Chucho Plomería: La escuela quiere que terminemos el viernes, a ver quién puede ir 🤔
[03/11/26, 07:12:30] Don Chucho Plomería: Cambio hoy: Lalo se va con Pedro y Toñito a lo de la Sra. Ramírez, en el hotel no nos dejan entrar hasta mañana
[04/11/26, 19:02:44] Don Chucho Plomería: Toñito mañana jueves me acompaña al IMSS por lo de su mano, no va a la escuela
[04/11/26, 19:05:13] Don Chucho Plomería: Lalo el viernes también pasa a lo de la Sra. Ramírez a las 9 a ayudarle al Flaco
"""
with open(OUT, "w", encoding="utf-8", newline="\r\n") as f:
    f.write(TEXT)
