# MySQL-style script (a number sign starts a line comment, as here)
SET @total = 0;
SELECT `o`.`order id`, `weird``name`, @@version, @p1, :bind, o.amount<=>NULL,
       'it''s', 'back\slash', N'naïve', n'lower', 0x1F, 1e10, .5
  FROM `orders` AS `o` /* comment with `backquote` and 'quote' */
  LEFT JOIN [bracketed name] b ON b.id = o.id -- trailing ünicode комментарий
 WHERE o.a<>-1 AND o.b!=-1 AND o.c||o.d AND o.e<<2 AND x=@v AND y<=@w
 LIMIT 10 OFFSET 5;
INSERT INTO t (a, b) VALUES ("double ""quoted""", 'multi
line');
CREATE TABLE `t2` (id INT UNSIGNED ZEROFILL AUTO_INCREMENT, { odd } );
/* nested /* comment */ end */ SELECT 1..5;
