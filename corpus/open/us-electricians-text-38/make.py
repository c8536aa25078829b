# Inland Empire Electric (Spokane) - the foreman's weekly email, saved by the office as plain text.
TEXT = """From: Dale Brandt <dale@ieelectric.com>
Date: Fri, Dec 27, 2024 3:40 PM
To: field@ieelectric.com
Subject: next week - 12/30 to 1/3

Guys -

Mon 12/30
  - Gonzaga dorm (McCarthey Hall) lighting: Brent, Lisa
  - Kendall Yards condo 304 service change: Omar
  - shop: Travis (year-end inventory count)
Tue 12/31  (half day - done at noon)
  - same as Mon
Wed 1/1 - HOLIDAY, shop closed
Thu 1/2
  - Gonzaga dorm: Brent, Lisa, Travis
  - Kendall Yards 304: Omar + Jeff
Fri 1/3
  - Gonzaga dorm: Brent, Travis
  - Kendall Yards 304 final + inspection 10am: Omar
  - Lisa off (PTO)
  - Northtown Mall - Verizon store TI: Lisa to start rough-in

Jeff is back from vacation Thu.
Happy New Year.

- Dale
"""
with open("next week 12-30 to 1-3.txt", "w", encoding="utf-8") as f:
    f.write(TEXT)
