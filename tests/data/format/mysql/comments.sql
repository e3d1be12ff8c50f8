-- monthly report
select /* columns */ u.id, -- the key
       u.name /* shown */
from /* source */ users u -- all users
left /* optional */ join orders o on /* match */ o.user_id = u.id -- by owner
where /* filter */ u.active = 1 -- active only
  and o.total > 10 /* big ones */
group by /* per user */ u.id, u.name
order by /* newest */ u.id desc -- last first
limit /* page */ 10; -- ten rows
/* next: changes */
insert /* i1 */ into /* i2 */ audit /* i3 */ (msg, /* i4 */ at_time) values /* i5 */ ('start', -- now
 now());
update /* u1 */ users set /* u2 */ name = 'x', -- rename
  active = 0 where /* u3 */ id = 3;
delete /* d1 */ from users where /* d2 */ id = 4; -- gone
create /* c1 */ table notes (id int /* c2 */ not null, -- key
  content text -- free text
) engine = innodb /* c3 */;
-- the end
