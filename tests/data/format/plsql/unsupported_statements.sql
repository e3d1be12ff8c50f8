begin
  fetch v_cur bulk collect into v_ids limit 100;
  if x then
    merge into t d using s on (d.id = s.id)
      when matched then update set d.x = s.x;
  end if;
  lock table t
    in exclusive mode; -- kept as written
  commit;
end;
/
