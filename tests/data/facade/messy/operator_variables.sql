select a%@b, a||:c, 'x'||&&d, a&@e, ~@f, a*-:g, a%-@m from t where b=-@h and c<>-@i and d=+@j;
set @k=-@l
v := 'a'||:new.name;
select a.id from a join #t on a.id=#t.id where x=-.5 and y*.5 > 1 and d>=#1/1/2000# and e=::fn(1);
