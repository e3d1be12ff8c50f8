select a, b from t order by a using <, b desc, c using >=;
SELECT Name, SUM(Qty) FROM Stock GROUP BY Name ORDER BY 2 DESC;
