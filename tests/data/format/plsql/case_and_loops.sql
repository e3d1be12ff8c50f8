declare
  v number := 2;
  s varchar2(10);
begin
  case v
    when 1 then s := 'one';
    when 2 then s := 'two'; v := v + 1;
    else s := 'many';
  end case;
  case when v > 2 then null; when v < 0 then raise value_error; end case;
  s := case v when 1 then 'a' when 2 then 'b' else 'c' end;
  for i in reverse 1..3 loop null; end loop;
  while v > 0 and s is not null loop v := v - 1; end loop;
  loop exit; end loop;
  return;
end;
/
