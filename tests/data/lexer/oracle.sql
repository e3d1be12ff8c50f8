-- Oracle: joins, substitution variables, PL/SQL and SQL*Plus lines
SET SERVEROUTPUT ON
PROMPT Loading the "orders" report for &&region ...
DEFINE cutoff = '2024-01-01'
SELECT o.order_id, c."Name ""Full""", NVL(o.note, 'n/a') AS note,
       q'[not a q-quote here]' , N'Ünïcødé – 中文', 1.5e3, 0xff, 1..5, 1.5f, 2D
  FROM orders o, customers c
 WHERE o.cust_id = c.id(+)
   AND o.created >= TO_DATE('&cutoff', 'YYYY-MM-DD')
   AND o.amount <> -1 AND o.flag != -2 AND o.x < > o.y  /* outer /* nested */ still */
   AND c.region = :region# AND o.name LIKE 'it''s%';
/
CREATE OR REPLACE PROCEDURE bump (p_id IN NUMBER) IS
  v_count PLS_INTEGER := 0;
BEGIN
  <<outer_loop>>
  FOR r IN (SELECT * FROM t WHERE a.b = c.d ( + )) LOOP
    v_count := v_count + 1; -- counter Ωmega
  END LOOP outer_loop;
  DBMS_OUTPUT.PUT_LINE('done: ' || v_count || ' rows \ backslash');
EXCEPTION
  WHEN OTHERS THEN RAISE;
END;
/
@@child_script.sql
SELECT 'multi
line string', "quoted
name", [a] FROM dual;
